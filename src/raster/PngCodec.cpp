// PNG through libpng's classic interface, so that pixel values come through exactly as
// stored (no gamma conversion) and every limit is ours to set.
#include "common/ByteOrder.h"
#include "common/Deflate.h"
#include "raster/ImageIO.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace ornell {

namespace {

// libpng's own limits, set here rather than lifted: no side longer than libpng's default
// (its row buffers grow with the width), no ancillary chunk (text, profile, unknown)
// larger than 8 MiB, compressed ones counted inflated, and no more than 256 of them kept.
constexpr png_uint_32 kMaxPngSide = 1000000;
constexpr png_alloc_size_t kMaxAncillaryChunkBytes = png_alloc_size_t{8} << 20;
constexpr png_uint_32 kMaxKeptChunks = 256;

// What the chunks of a file really hold, whatever they claim.
struct PngChunks {
    std::uint64_t imageDataBytes = 0; // the bytes of image data (IDAT) present
    bool overrunsFile = false;        // a chunk before IEND declares more than the file holds
};

// libpng allocates a chunk's declared length before it reads it (ancillary chunks past our
// limit too), so a chunk that cannot be in the file is refused before libpng sees it.
PngChunks ScanChunks(std::span<const std::uint8_t> data) {
    PngChunks chunks;
    for (std::size_t at = 8; data.size() - at >= 8;) {
        const std::uint32_t length = BigEndian32(&data[at]);
        if (std::memcmp(&data[at + 4], "IEND", 4) == 0) break;
        if (std::memcmp(&data[at + 4], "IDAT", 4) == 0)
            chunks.imageDataBytes += std::min<std::uint64_t>(length, data.size() - at - 8);
        const std::uint64_t next = std::uint64_t{at} + 12 + length;
        if (next > data.size()) {
            chunks.overrunsFile = true;
            break;
        }
        at = static_cast<std::size_t>(next);
    }
    return chunks;
}

// The pixels a header declares must fit in what its image data can inflate to; this is
// checked before the picture or libpng's row buffers take any memory.
bool DataCanHoldPicture(png_structp png, png_infop info, std::uint64_t imageDataBytes,
                        std::string& reason) {
    const std::uint64_t width = png_get_image_width(png, info);
    const std::uint64_t height = png_get_image_height(png, info);
    const std::uint64_t bitsPerPixel =
        std::uint64_t{png_get_channels(png, info)} * png_get_bit_depth(png, info);
    if (width * height * bitsPerPixel / 8 <= imageDataBytes * kMaxDeflateRatio) return true;
    reason = "the file holds too little image data for a " + std::to_string(width) + " x " +
             std::to_string(height) + " picture";
    return false;
}

struct PngReadSource {
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    std::string error;
};

[[noreturn]] void PngFail(png_structp png, png_const_charp message) {
    auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
    *reason = message;
    png_longjmp(png, 1);
}

void PngIgnoreWarning(png_structp, png_const_charp) {}

void PngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngReadSource*>(png_get_io_ptr(png));
    if (count > source->data.size() - source->position) png_error(png, "the file is truncated");
    std::memcpy(out, source->data.data() + source->position, count);
    source->position += count;
}

// Everything between setjmp and the end lives in the caller, so nothing with a destructor
// is skipped by libpng's longjmp.
bool ReadPng(png_structp png, png_infop info, std::uint64_t imageDataBytes, Bitmap32& bitmap,
             std::vector<png_bytep>& rows, std::string& reason) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_malloc_max(png, kMaxAncillaryChunkBytes);
    png_set_chunk_cache_max(png, kMaxKeptChunks);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!detail::CheckPictureSize(width, height, reason) ||
        !DataCanHoldPicture(png, info, imageDataBytes, reason))
        return false;

    const int colourType = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) {
        reason = "unsupported PNG layout";
        return false;
    }
    bitmap.SetSize(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(bitmap.ScanLine(static_cast<int>(y)));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

struct PngWriteTarget {
    Bytes bytes;
};

void PngWriteToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* target = static_cast<PngWriteTarget*>(png_get_io_ptr(png));
    target->bytes.insert(target->bytes.end(), data, data + count);
}

void PngFlush(png_structp) {}

// The row filter for a zlib level. Photographs compress best by far after the Up filter,
// which costs almost nothing; only the slow levels try every filter on every row, for the
// last few per cent. Level 0 stores, so filtering would only waste time.
int FilterForLevel(int level) {
    if (level == 0) return PNG_FILTER_NONE;
    return level <= 6 ? PNG_FILTER_UP : PNG_ALL_FILTERS;
}

bool WritePng(png_structp png, png_infop info, const Bitmap32& bitmap, int level,
              std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    // An opaque picture is written without its alpha bytes: a quarter less to compress, and
    // it reads back as the same pixels (alpha 255).
    const bool opaque = IsOpaque(bitmap);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()),
                 static_cast<png_uint_32>(bitmap.Height()), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, FilterForLevel(level));
    png_write_info(png, info);
    png_set_bgr(png);
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
    rows.resize(static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
        rows[y] = reinterpret_cast<png_bytep>(const_cast<Color32*>(bitmap.ScanLine(y)));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool IsOpaque(const Bitmap32& bitmap) {
    const Color32* pixels = bitmap.Bits();
    std::uint32_t all = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < bitmap.PixelCount(); ++i) all &= pixels[i];
    return (all >> 24) == 0xFF;
}

std::optional<Bitmap32> DecodePNG(std::span<const std::uint8_t> data, std::string* error) {
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
        detail::ReportDecodeError("PNG", "not a PNG file", error);
        return std::nullopt;
    }
    const PngChunks chunks = ScanChunks(data);
    if (chunks.overrunsFile) {
        detail::ReportDecodeError("PNG", "the file is truncated: a chunk runs past its end", error);
        return std::nullopt;
    }
    PngReadSource source{data, 0, {}};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source.error, PngFail, PngIgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        detail::ReportDecodeError("PNG", "out of memory", error);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, PngReadFromMemory);
    Bitmap32 bitmap;
    std::vector<png_bytep> rows;
    const bool ok = ReadPng(png, info, chunks.imageDataBytes, bitmap, rows, source.error);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        detail::ReportDecodeError("PNG", source.error, error);
        return std::nullopt;
    }
    return bitmap;
}

Bytes EncodePNG(const Bitmap32& bitmap, int level) {
    if (bitmap.Empty()) throw std::runtime_error("a PNG cannot hold an empty picture");
    if (level < 0 || level > 9) throw std::invalid_argument("PNG level must be 0 to 9");
    std::string reason;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, PngFail, PngIgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("PNG encoder: out of memory");
    }
    PngWriteTarget target;
    png_set_write_fn(png, &target, PngWriteToMemory, PngFlush);
    std::vector<png_bytep> rows;
    const bool ok = WritePng(png, info, bitmap, level, rows);
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("PNG encoder: " + reason);
    return std::move(target.bytes);
}

} // namespace ornell
