// Windows bitmaps: uncompressed 1-, 4- and 8-bit palette files and 24- and 32-bit files
// (32-bit with or without bit-field masks), bottom-up or top-down. Written uncompressed,
// bottom-up, with a 40-byte header.
#include "raster/ImageIO.h"

#include <bit>

namespace ornell {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;

std::uint32_t Read16(std::span<const std::uint8_t> d, std::size_t at) {
    return d[at] | d[at + 1] << 8;
}
std::uint32_t Read32(std::span<const std::uint8_t> d, std::size_t at) {
    return Read16(d, at) | Read16(d, at + 2) << 16;
}

// The 8-bit value of the bits of `value` under `mask` (0 when the mask is empty).
int Channel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t bits = (value & mask) >> shift;
    const std::uint32_t maximum = mask >> shift;
    return static_cast<int>((bits * 255 + maximum / 2) / maximum);
}

struct BmpHeader {
    std::int64_t width = 0, height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::size_t paletteAt = 0, paletteCount = 0, paletteEntrySize = 4;
    std::uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    std::size_t pixelsAt = 0;
};

bool ReadHeader(std::span<const std::uint8_t> d, BmpHeader& h, std::string& reason) {
    if (d.size() < kFileHeaderSize + 12) return reason = "the file is truncated", false;
    h.pixelsAt = Read32(d, 10);
    const std::size_t infoSize = Read32(d, 14);
    if (infoSize < 12 || infoSize > d.size() - kFileHeaderSize)
        return reason = "damaged BMP header", false;
    if (infoSize == 12) { // the old OS/2 header: 16-bit sizes, 3-byte palette entries
        h.width = Read16(d, 18);
        h.height = Read16(d, 20);
        h.bitsPerPixel = static_cast<int>(Read16(d, 24));
        h.paletteEntrySize = 3;
    } else {
        if (infoSize < 40) return reason = "damaged BMP header", false;
        h.width = static_cast<std::int32_t>(Read32(d, 18));
        h.height = static_cast<std::int32_t>(Read32(d, 22));
        h.bitsPerPixel = static_cast<int>(Read16(d, 28));
        h.compression = Read32(d, 30);
        h.paletteCount = Read32(d, 46);
    }
    if (h.height < 0) {
        h.topDown = true;
        h.height = -h.height;
    }
    std::size_t afterInfo = kFileHeaderSize + infoSize;
    if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
        if (h.bitsPerPixel != 32) return reason = "unsupported BMP bit-field layout", false;
        // A 40-byte header keeps its masks right after it; longer headers hold them inside.
        const std::size_t masksAt = kFileHeaderSize + 40;
        if (masksAt + 12 > d.size()) return reason = "the file is truncated", false;
        for (int i = 0; i < 3; ++i) h.masks[i] = Read32(d, masksAt + 4 * i);
        if (infoSize == 40) afterInfo += h.compression == kBitFields ? 12 : 16;
    } else if (h.compression != kRgb) {
        return reason = "compressed BMP files are not supported", false;
    }
    if (h.bitsPerPixel == 1 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8) {
        const std::size_t full = std::size_t{1} << h.bitsPerPixel;
        if (h.paletteCount == 0 || h.paletteCount > full) h.paletteCount = full;
        h.paletteAt = afterInfo;
        // A palette cut short by the file keeps the entries it has; missing ones are black.
        const std::size_t room = h.paletteAt <= d.size() ? d.size() - h.paletteAt : 0;
        h.paletteCount = std::min(h.paletteCount, room / h.paletteEntrySize);
    } else if (h.bitsPerPixel != 24 && h.bitsPerPixel != 32) {
        return reason = std::to_string(h.bitsPerPixel) + "-bit BMP files are not supported", false;
    }
    return detail::CheckPictureSize(h.width, h.height, reason);
}

} // namespace

std::optional<Bitmap32> DecodeBMP(std::span<const std::uint8_t> d, std::string* error) {
    if (d.size() < 2 || d[0] != 'B' || d[1] != 'M') {
        detail::ReportDecodeError("BMP", "not a BMP file", error);
        return std::nullopt;
    }
    BmpHeader h;
    std::string reason;
    if (!ReadHeader(d, h, reason)) {
        detail::ReportDecodeError("BMP", reason, error);
        return std::nullopt;
    }
    const std::uint64_t stride =
        ((static_cast<std::uint64_t>(h.width) * h.bitsPerPixel + 31) / 32) * 4;
    if (h.pixelsAt > d.size() ||
        (d.size() - h.pixelsAt) / stride < static_cast<std::uint64_t>(h.height)) {
        detail::ReportDecodeError("BMP", "the file is truncated", error);
        return std::nullopt;
    }
    std::vector<Color32> palette(std::size_t{1} << std::min(h.bitsPerPixel, 8), 0xFF000000u);
    for (std::size_t i = 0; i < h.paletteCount; ++i) {
        const std::size_t at = h.paletteAt + i * h.paletteEntrySize;
        palette[i] = Rgba(d[at + 2], d[at + 1], d[at]);
    }

    Bitmap32 bitmap(static_cast<int>(h.width), static_cast<int>(h.height));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const int fileRow = h.topDown ? y : bitmap.Height() - 1 - y;
        const std::uint8_t* row =
            d.data() + h.pixelsAt + stride * static_cast<std::uint64_t>(fileRow);
        Color32* out = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            switch (h.bitsPerPixel) {
            case 24:
                out[x] = Rgba(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            case 32: {
                const std::uint32_t v = row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16 |
                                        static_cast<std::uint32_t>(row[4 * x + 3]) << 24;
                out[x] =
                    Rgba(Channel(v, h.masks[0]), Channel(v, h.masks[1]), Channel(v, h.masks[2]));
                break;
            }
            default: { // palette indices packed most significant bits first
                const int bitsAt = x * h.bitsPerPixel;
                const int shift = 8 - h.bitsPerPixel - bitsAt % 8;
                const int index = (row[bitsAt / 8] >> shift) & ((1 << h.bitsPerPixel) - 1);
                out[x] = palette[static_cast<std::size_t>(index)];
            }
            }
        }
    }
    return bitmap;
}

Bytes EncodeBMP(const Bitmap32& bitmap, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        throw std::invalid_argument("EncodeBMP: 24 or 32 bits per pixel");
    if (bitmap.Empty()) throw std::runtime_error("a BMP cannot hold an empty picture");
    const int bytesPerPixel = bitsPerPixel / 8;
    const std::size_t stride =
        (static_cast<std::size_t>(bitmap.Width()) * bytesPerPixel + 3) / 4 * 4;
    const std::size_t pixelsAt = kFileHeaderSize + 40;
    const std::size_t fileSize = pixelsAt + stride * static_cast<std::size_t>(bitmap.Height());
    if (fileSize > 0xFFFFFFFFu) throw std::runtime_error("the picture is too large for a BMP file");
    Bytes out(fileSize, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<std::uint8_t>(v);
        out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(fileSize));
    put32(10, static_cast<std::uint32_t>(pixelsAt));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(bitmap.Width()));
    put32(22, static_cast<std::uint32_t>(bitmap.Height()));
    put16(26, 1);
    put16(28, static_cast<std::uint32_t>(bitsPerPixel));
    put32(34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(bitmap.Height())));
    put32(38, 2835); // 72 dots per inch
    put32(42, 2835);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* row =
            out.data() + pixelsAt + stride * static_cast<std::size_t>(bitmap.Height() - 1 - y);
        const Color32* in = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            p[0] = static_cast<std::uint8_t>(BlueComponent(in[x]));
            p[1] = static_cast<std::uint8_t>(GreenComponent(in[x]));
            p[2] = static_cast<std::uint8_t>(RedComponent(in[x]));
            if (bytesPerPixel == 4) p[3] = static_cast<std::uint8_t>(AlphaComponent(in[x]));
        }
    }
    return out;
}

} // namespace ornell
