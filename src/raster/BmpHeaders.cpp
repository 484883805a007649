#include "raster/BmpHeaders.h"

#include "raster/ImageIO.h"

#include <algorithm>
#include <bit>

namespace ornell::bmp {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
// The Windows info header. Longer Windows headers extend it and hold the colour masks at
// its end; after a header of just this size the masks follow it.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCoreHeaderSize = 12;

enum : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// The core header has 16-bit sizes and 3-byte colours. OS/2 2.x headers have the fields of
// the Windows info header (but their own compression codes) and may stop after any of
// them; a 40-byte header is read as the Windows one.
enum class HeaderKind { Core, Os2, Windows };

std::optional<HeaderKind> KindOfHeader(std::uint32_t size) {
    switch (size) {
    case kCoreHeaderSize:
        return HeaderKind::Core;
    case kInfoHeaderSize:
    case 52:
    case 56:
    case 108:
    case 124:
        return HeaderKind::Windows;
    default:
        if (size >= 16 && size <= 64) return HeaderKind::Os2;
        return std::nullopt;
    }
}

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> d, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | d[at + static_cast<std::size_t>(i)];
    return value;
}

bool IsSupportedDepth(std::uint32_t bits) {
    switch (bits) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

bool IsContiguous(std::uint32_t mask) {
    if (mask == 0) return true;
    const std::uint32_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

// The fields read from the info header, before they are checked.
struct Declared {
    HeaderKind kind = HeaderKind::Windows;
    std::uint32_t headerSize = 0;
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0, compression = kRgb, colourCount = 0;
};

std::optional<Declared> ReadInfoHeader(std::span<const std::uint8_t> file, std::string& reason) {
    if (file.size() < kFileHeaderSize + 4) return reason = "the file is truncated", std::nullopt;
    Declared h;
    h.headerSize = ReadLittleEndian(file, kFileHeaderSize, 4);
    const auto kind = KindOfHeader(h.headerSize);
    if (!kind) {
        reason = "unknown BMP header of " + std::to_string(h.headerSize) + " bytes";
        return std::nullopt;
    }
    if (file.size() - kFileHeaderSize < h.headerSize)
        return reason = "the file is truncated in its header", std::nullopt;
    h.kind = *kind;
    const auto info = file.subspan(kFileHeaderSize, h.headerSize);
    // Fields past the end of a short OS/2 2.x header read 0.
    auto field = [&](std::size_t at, int bytes) {
        return at + static_cast<std::size_t>(bytes) <= info.size()
                   ? ReadLittleEndian(info, at, bytes)
                   : 0u;
    };
    if (h.kind == HeaderKind::Core) {
        h.width = field(4, 2);
        h.height = field(6, 2);
        h.bitsPerPixel = field(10, 2);
    } else {
        h.width = static_cast<std::int32_t>(field(4, 4));
        h.height = static_cast<std::int32_t>(field(8, 4));
        h.bitsPerPixel = field(14, 2);
        h.compression = field(16, 4);
        h.colourCount = field(32, 4);
    }
    return h;
}

// Reads the compression into the layout; the colour table starts at `tableAt`, which the
// masks that follow a 40-byte header move on.
bool ReadCompression(std::span<const std::uint8_t> file, const Declared& h, Layout& layout,
                     std::size_t& tableAt, std::string& reason) {
    const std::string bits = std::to_string(h.bitsPerPixel);
    switch (h.compression) {
    case kRgb:
        if (h.bitsPerPixel == 16)
            layout.channels = {MaskChannel(0x7C00), MaskChannel(0x03E0), MaskChannel(0x001F)};
        if (h.bitsPerPixel == 32)
            layout.channels = {MaskChannel(0xFF0000), MaskChannel(0xFF00), MaskChannel(0xFF)};
        return true;
    case kRle8:
    case kRle4: {
        const std::uint32_t needed = h.compression == kRle8 ? 8 : 4;
        if (h.bitsPerPixel != needed) {
            reason =
                "a " + bits + "-bit picture cannot be compressed with RLE" + std::to_string(needed);
            return false;
        }
        if (layout.topDown) {
            reason = "a top-down picture cannot be run-length compressed";
            return false;
        }
        layout.runLength = true;
        return true;
    }
    case kBitFields:
    case kAlphaBitFields:
        if (h.kind != HeaderKind::Windows) break; // OS/2 2.x: Huffman coding, RLE24
        if (h.bitsPerPixel != 16 && h.bitsPerPixel != 32) {
            reason = "colour masks need 16 or 32 bits per pixel, not " + bits;
            return false;
        }
        if (h.headerSize == kInfoHeaderSize) tableAt += h.compression == kBitFields ? 12 : 16;
        if (tableAt > file.size()) {
            reason = "the file is truncated in its colour masks";
            return false;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t mask =
                ReadLittleEndian(file, kFileHeaderSize + kInfoHeaderSize + 4 * i, 4);
            if (!IsContiguous(mask)) {
                reason = "a colour mask is not one run of bits";
                return false;
            }
            layout.channels[i] = MaskChannel(mask);
        }
        return true;
    default:
        break;
    }
    reason = "compressed BMP files of type " + std::to_string(h.compression) + " are not supported";
    return false;
}

// The colour table lies between the headers and the pixel data. A count the file declares
// must fit there; without one (always so in the core header) palette pictures have 2^bits
// colours, of which older writers may store fewer: the table then ends where the pixels
// begin. Pictures of more than 8 bits may carry a table too; it is not needed to read them.
bool ReadPalette(std::span<const std::uint8_t> file, const Declared& h, std::size_t tableAt,
                 Layout& layout, std::string& reason) {
    const std::size_t entrySize = h.kind == HeaderKind::Core ? 3 : 4;
    const std::size_t room = (layout.pixelsAt - tableAt) / entrySize;
    if (h.colourCount > room) {
        reason = "the colour table of " + std::to_string(h.colourCount) +
                 " colours runs into the pixel data";
        return false;
    }
    if (h.bitsPerPixel > 8) return true;
    const std::size_t full = std::size_t{1} << h.bitsPerPixel;
    const std::size_t count = std::min(full, h.colourCount != 0 ? h.colourCount : room);
    layout.palette.assign(full, Rgba(0, 0, 0));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = tableAt + i * entrySize;
        layout.palette[i] = Rgba(file[at + 2], file[at + 1], file[at]);
    }
    return true;
}

} // namespace

MaskChannel::MaskChannel(std::uint32_t mask)
    : m_shift(mask == 0 ? 0 : std::countr_zero(mask))
    , m_maximum(mask >> m_shift) {}

std::optional<Layout> ReadLayout(std::span<const std::uint8_t> file, std::string& reason) {
    const auto declared = ReadInfoHeader(file, reason);
    if (!declared) return std::nullopt;
    const Declared& h = *declared;
    if (!IsSupportedDepth(h.bitsPerPixel)) {
        reason = std::to_string(h.bitsPerPixel) + "-bit BMP files are not supported";
        return std::nullopt;
    }
    Layout layout;
    layout.topDown = h.height < 0;
    const std::int64_t height = layout.topDown ? -h.height : h.height;
    if (!detail::CheckPictureSize(h.width, height, reason)) return std::nullopt;
    layout.width = static_cast<int>(h.width);
    layout.height = static_cast<int>(height);
    layout.bitsPerPixel = static_cast<int>(h.bitsPerPixel);

    std::size_t tableAt = kFileHeaderSize + h.headerSize;
    if (!ReadCompression(file, h, layout, tableAt, reason)) return std::nullopt;
    layout.pixelsAt = ReadLittleEndian(file, 10, 4);
    if (layout.pixelsAt > file.size()) {
        reason = "the file is truncated: its pixel data would start at byte " +
                 std::to_string(layout.pixelsAt) + " of " + std::to_string(file.size());
        return std::nullopt;
    }
    if (layout.pixelsAt < tableAt) {
        reason = "the pixel data offset points into the headers";
        return std::nullopt;
    }
    if (!ReadPalette(file, h, tableAt, layout, reason)) return std::nullopt;
    return layout;
}

} // namespace ornell::bmp
