/*
 * Reads the orientation tag from an Exif APP1 block and turns a picture to match it.
 * ExifOrientationOf checks the "Exif" prefix and the TIFF header, then walks the first IFD's
 * 12-byte entries with reads in the block's byte order. ApplyExifOrientation builds a new bitmap
 * and fills each output pixel from the source pixel the orientation maps to it.
 */
#include "raster/ExifOrientation.h"

#include <cstring>

namespace ornell {

int ExifOrientationOf(std::span<const std::uint8_t> app1) {
    static const std::uint8_t kExif[6] = {'E', 'x', 'i', 'f', 0, 0};
    // Six prefix bytes plus the eight-byte TIFF header (byte order, 42, first IFD offset) must be
    // present before any read.
    if (app1.size() < 6 + 8 || std::memcmp(app1.data(), kExif, 6) != 0) return 1;
    const std::span<const std::uint8_t> tiff = app1.subspan(6);
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        // "II" means little-endian, "MM" big-endian.
        return little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1];
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    if (u16(2) != 42) return 1;
    const std::size_t ifd = u32(4);
    // The offset counts from the TIFF header; the first test keeps the subtraction from wrapping,
    // and two bytes must remain for the entry count.
    if (ifd > tiff.size() || tiff.size() - ifd < 2) return 1;
    const std::size_t entries = u16(ifd);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = ifd + 2 + 12 * i;
        // A table cut short gives the default 1.
        if (at + 12 > tiff.size()) return 1;
        // Tag 0x0112, type SHORT, one value held in the entry itself.
        if (u16(at) == 0x0112 && u16(at + 2) == 3 && u32(at + 4) == 1) {
            // A SHORT value sits in the first two bytes of the value field, read in the block's
            // byte order.
            const int value = static_cast<int>(u16(at + 8));
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

Bitmap32 ApplyExifOrientation(Bitmap32 picture, int orientation) {
    if (orientation < 2 || orientation > 8) return picture;
    const int w = picture.Width(), h = picture.Height();
    const bool swapped = orientation >= 5;
    // Orientations 5..8 swap width and height.
    Bitmap32 result(swapped ? h : w, swapped ? w : h);
    for (int y = 0; y < result.Height(); ++y) {
        Color32* out = result.ScanLine(y);
        for (int x = 0; x < result.Width(); ++x) {
            // Each output pixel names its source; for 6 with w = 4, h = 3, output (0, 0) reads
            // source (0, 2), so the bottom-left corner becomes the top-left.
            int sx = x, sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x, sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y, sy = x;
                break;
            case 6:
                sx = y, sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y, sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y, sy = x;
                break;
            }
            out[x] = picture.Pixel(sx, sy);
        }
    }
    // The draw settings go with the pixels so the result draws like the input.
    result.drawMode = picture.drawMode;
    result.masterAlpha = picture.masterAlpha;
    return result;
}

} // namespace ornell
