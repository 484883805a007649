// JPEG through libjpeg-turbo. Errors leave the library by longjmp into the one function
// that called setjmp; that function keeps every object with a destructor in its caller.
#include "raster/ExifOrientation.h"
#include "raster/ImageIO.h"
#include "raster/JpegErrors.h"

#include <vector>

namespace ornell {

namespace {

// Above this much working memory libjpeg would need a backing store, which we refuse.
constexpr long kMaxJpegMemory = 4L << 30;

using detail::JpegErrorManager;

// Adobe CMYK JPEGs store inverted ink.
Color32 FromInvertedCmyk(const JSAMPLE* p) {
    // The stored values are inverted ink, so multiplying by k/255 gives RGB at once: (255, 0, 0,
    // 255) is red 255, 0, 0, and k 128 halves every channel.
    const int k = p[3];
    return Rgba(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

bool ReadJpeg(jpeg_decompress_struct& cinfo, JpegErrorManager& errors,
              std::span<const std::uint8_t> data, Bitmap32& bitmap, std::vector<JSAMPLE>& row,
              int& orientation) {
    // A nonzero return is the longjmp from JpegFail or the scan limit, with errors.reason already
    // set; the objects with destructors live in the caller, so the jump skips none.
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    // Both checks run after the header and before jpeg_start_decompress and SetSize, so a header
    // that lies about its size allocates nothing.
    if (!detail::CheckPictureSize(cinfo.image_width, cinfo.image_height, errors.reason) ||
        !detail::JpegDataCanHoldPicture(cinfo, data.size(), errors.reason))
        return false;
    orientation = detail::JpegExifOrientation(cinfo);

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK come out as four inverted-ink bytes and are converted pixel by pixel; every
    // other space is written by the library straight into the bitmap's rows as BGRA with alpha
    // 255.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_progress_mgr progress{};
    detail::LimitJpegScans(cinfo, progress);
    jpeg_start_decompress(&cinfo);
    bitmap.SetSize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    row.resize(std::size_t{cinfo.output_width} * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        // y is read before jpeg_read_scanlines, which advances output_scanline.
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW target = cmyk ? row.data() : reinterpret_cast<JSAMPROW>(bitmap.ScanLine(y));
        jpeg_read_scanlines(&cinfo, &target, 1);
        if (cmyk)
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.SetPixel(x, y, FromInvertedCmyk(&row[std::size_t{4} * x]));
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

bool WriteJpeg(jpeg_compress_struct& cinfo, JpegErrorManager& errors, const Bitmap32& bitmap,
               int quality, unsigned char*& buffer, unsigned long& size) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(bitmap.Width());
    cinfo.image_height = static_cast<JDIMENSION>(bitmap.Height());
    cinfo.input_components = 4;
    // Four bytes per pixel with the fourth ignored, so the bitmap's rows are read in place and
    // alpha is dropped.
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    // Quality 0 or below keeps the library default set by jpeg_set_defaults; above 100 is clamped
    // to 100.
    if (quality > 0) jpeg_set_quality(&cinfo, std::min(quality, 100), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto* line = reinterpret_cast<JSAMPROW>(
            const_cast<Color32*>(bitmap.ScanLine(static_cast<int>(cinfo.next_scanline))));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

} // namespace

std::optional<Bitmap32> DecodeJPEG(std::span<const std::uint8_t> data, std::string* error) {
    // Only the two-byte start marker is tested here; everything else is left to the library.
    if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8) {
        detail::ReportDecodeError("JPEG", "not a JPEG file", error);
        return std::nullopt;
    }
    jpeg_decompress_struct cinfo{};
    JpegErrorManager errors;
    detail::SetUpJpegErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    Bitmap32 bitmap;
    std::vector<JSAMPLE> row;
    int orientation = 1;
    const bool ok = ReadJpeg(cinfo, errors, data, bitmap, row, orientation);
    // Runs whether ReadJpeg returned or jumped, freeing the library's memory either way.
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        detail::ReportDecodeError("JPEG", errors.reason, error);
        return std::nullopt;
    }
    // Warnings are logged only for a picture that loaded; a failure reports its reason instead.
    detail::LogJpegWarnings(errors);
    return ApplyExifOrientation(std::move(bitmap), orientation);
}

Bytes EncodeJPEG(const Bitmap32& bitmap, int quality) {
    // An empty bitmap is refused before the library is set up.
    if (bitmap.Empty()) throw std::runtime_error("a JPEG cannot hold an empty picture");
    jpeg_compress_struct cinfo{};
    JpegErrorManager errors;
    detail::SetUpJpegErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = WriteJpeg(cinfo, errors, bitmap, quality, buffer, size);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes;
    // jpeg_mem_dest allocated `buffer`; it is copied out and freed on both paths, and the throw
    // comes after the free so it is not lost.
    if (ok) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok) throw std::runtime_error("JPEG encoder: " + errors.reason);
    return bytes;
}

} // namespace ornell
