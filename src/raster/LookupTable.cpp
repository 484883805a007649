/*
 * Maps each pixel through a three-channel lookup table and keeps its alpha. The colours either
 * become a grey taken from the blue table, or are mapped channel by channel, with unselected
 * channels passed through unchanged.
 */
#include "raster/LookupTable.h"

#include "raster/PixelLoop.h"

namespace ornell {

void ApplyLookupTable(const Bitmap32& source, Bitmap32& dest, const RGBTable& table,
                      ChannelSet channels) {
    if (source.Width() != dest.Width() || source.Height() != dest.Height()) return;
    if (channels & kGreyChannel) {
        const LevelTable& blue = table[2];
        MapPixels(source, dest, [&](Color32 c) {
            const Color32 g = blue[c & 0xFF];
            return (c & 0xFF000000u) | g << 16 | g << 8 | g;
        });
        return;
    }
    // Unselected channels go through the identity, so one loop serves every channel set.
    RGBTable effective = table;
    // Bit k of channels picks table k (0 red, 1 green, 2 blue); the edits go to a copy, so the
    // caller's table is left unchanged.
    for (int k = 0; k < 3; ++k)
        if (!(channels & (1u << k)))
            for (int i = 0; i < 256; ++i) effective[k][i] = static_cast<std::uint8_t>(i);
    const LevelTable &red = effective[0], &green = effective[1], &blue = effective[2];
    MapPixels(source, dest, [&](Color32 c) {
        return (c & 0xFF000000u) | Color32{red[(c >> 16) & 0xFF]} << 16 |
               Color32{green[(c >> 8) & 0xFF]} << 8 | blue[c & 0xFF];
    });
}

} // namespace ornell
