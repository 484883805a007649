#include "raster/LookupTable.h"

#include "raster/PixelLoop.h"

namespace ornell {

void ApplyLookupTable(const TBitmap32& source, TBitmap32& dest, const TRGBTable& table,
                      TChannelSet channels) {
    if (source.Width() != dest.Width() || source.Height() != dest.Height()) return;
    if (channels & csGrayscale) {
        const TLevelTable& blue = table[2];
        MapPixels(source, dest, [&](TColor32 c) {
            const TColor32 g = blue[c & 0xFF];
            return (c & 0xFF000000u) | g << 16 | g << 8 | g;
        });
        return;
    }
    // Unselected channels go through the identity, so one loop serves every channel set.
    TRGBTable effective = table;
    for (int k = 0; k < 3; ++k)
        if (!(channels & (1u << k)))
            for (int i = 0; i < 256; ++i) effective[k][i] = static_cast<std::uint8_t>(i);
    const TLevelTable &red = effective[0], &green = effective[1], &blue = effective[2];
    MapPixels(source, dest, [&](TColor32 c) {
        return (c & 0xFF000000u) | TColor32{red[(c >> 16) & 0xFF]} << 16 |
               TColor32{green[(c >> 8) & 0xFF]} << 8 | blue[c & 0xFF];
    });
}

} // namespace ornell
