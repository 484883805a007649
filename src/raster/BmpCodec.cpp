// Windows and OS/2 bitmaps. Read: palette pictures of 1, 2, 4 and 8 bits, also RLE4 and RLE8
// compressed; 16- and 32-bit pictures with the default colour layouts or any contiguous
// colour masks; 24-bit pictures; bottom-up or top-down. Every picture reads opaque, as the
// rest of the program expects of a BMP: neither the fourth byte of a 32-bit pixel (which
// most writers leave 0) nor an alpha mask is taken as alpha.
// Written uncompressed, bottom-up, with a 40-byte header.
#include "raster/ImageIO.h"

#include "common/ByteOrder.h"
#include "raster/BmpHeaders.h"
#include "raster/BmpRunLength.h"

namespace ornell {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

// One row of an uncompressed picture; palette indices are packed most significant bits
// first.
void DecodeRow(const std::uint8_t* row, const bmp::Layout& layout, Color32* out) {
    const int bits = layout.bitsPerPixel;
    for (int x = 0; x < layout.width; ++x) {
        switch (bits) {
        case 24:
            out[x] = Rgba(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            break;
        case 16:
        case 32: {
            const std::uint8_t* p = row + x * (bits / 8);
            const std::uint32_t v = bits == 16 ? LittleEndian16(p) : LittleEndian32(p);
            const auto& [red, green, blue] = layout.channels;
            out[x] = Rgba(red(v), green(v), blue(v));
            break;
        }
        default: {
            const int bitsAt = x * bits;
            const int index = (row[bitsAt / 8] >> (8 - bits - bitsAt % 8)) & ((1 << bits) - 1);
            out[x] = layout.palette[static_cast<std::size_t>(index)];
        }
        }
    }
}

// Uncompressed rows, each padded to a multiple of 4 bytes; every row must be in the data.
std::optional<Bitmap32> DecodeRows(std::span<const std::uint8_t> data, const bmp::Layout& layout,
                                   std::string& reason) {
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
    if (data.size() / stride < static_cast<std::uint64_t>(layout.height)) {
        reason = "the file is truncated in its pixel data";
        return std::nullopt;
    }
    Bitmap32 bitmap(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        DecodeRow(data.data() + stride * static_cast<std::uint64_t>(fileRow), layout,
                  bitmap.ScanLine(y));
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap32> DecodeBMP(std::span<const std::uint8_t> d, std::string* error) {
    std::string reason = "not a BMP file";
    std::optional<Bitmap32> picture;
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M')
        if (const auto layout = bmp::ReadLayout(d, reason)) {
            const auto pixels = d.subspan(layout->pixelsAt);
            picture = layout->runLength ? bmp::DecodeRunLength(pixels, *layout, reason)
                                        : DecodeRows(pixels, *layout, reason);
        }
    if (!picture) detail::ReportDecodeError("BMP", reason, error);
    return picture;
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
