#pragma once

#include "raster/Color32.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ornell::bmp {

// One colour channel of a 16- or 32-bit pixel: the bits under a contiguous mask, scaled to
// 0..255 by rounding to nearest (so 5 bits of 31 read 255, 16 of 31 read 132). An empty
// mask reads 0.
class MaskChannel {
public:
    MaskChannel() = default;
    explicit MaskChannel(std::uint32_t mask);

    int operator()(std::uint32_t pixel) const {
        if (m_maximum == 0) return 0;
        const std::uint64_t bits = (pixel >> m_shift) & m_maximum;
        return static_cast<int>((bits * 255 + m_maximum / 2) / m_maximum);
    }

private:
    int m_shift = 0;
    std::uint32_t m_maximum = 0;
};

// What the headers of a BMP file say, checked against the file: the picture size fits
// kMaxBitmapPixels, the pixel data starts after the headers and inside the file.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    // RLE8 for 8 bits per pixel, RLE4 for 4; otherwise rows of pixels.
    bool runLength = false;
    // Red, green, blue of 16- and 32-bit pixels.
    std::array<MaskChannel, 3> channels;
    // 2^bitsPerPixel colours for palette pictures, opaque; entries the file does not hold
    // are black, so any index reads a colour.
    std::vector<Color32> palette;
    std::size_t pixelsAt = 0;
};

// The layout of a file that starts with "BM", or nothing with the reason when its headers
// are damaged, lie about the data or describe a kind of BMP this reader does not read.
// Understands the OS/2 1.x core header, OS/2 2.x headers, and the Windows headers of 40,
// 52, 56, 108 and 124 bytes.
std::optional<Layout> ReadLayout(std::span<const std::uint8_t> file, std::string& reason);

} // namespace ornell::bmp
