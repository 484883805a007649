// Scaled JPEG decoding for thumbnails. The library leaves on an error by longjmp into
// DecodeScaled, the one function that calls setjmp; every object with a destructor lives
// in its caller, so the jump skips none.
#include "raster/JpegThumbnail.h"

#include "raster/ExifOrientation.h"
#include "raster/ImageIO.h"
#include "raster/JpegErrors.h"

#include <algorithm>

namespace ornell {

namespace {

// Half the 4 GiB cap in JpegCodec.cpp, applied to the library's working memory.
constexpr long kMemoryLimit = 1L << 30;

using detail::JpegErrorManager;

bool DecodeScaled(jpeg_decompress_struct& cinfo, JpegErrorManager& errors,
                  std::span<const std::uint8_t> data, int minSide, Bitmap32& picture,
                  int& orientation) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMemoryLimit;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    // Both checks run before jpeg_start_decompress and SetSize, so a lying header allocates
    // nothing.
    if (!detail::CheckPictureSize(cinfo.image_width, cinfo.image_height, errors.reason))
        return false;
    if (!detail::JpegDataCanHoldPicture(cinfo, data.size(), errors.reason)) return false;
    // CMYK and YCCK pictures are refused here, giving no thumbnail with this reason.
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        errors.reason = "CMYK pictures are not decoded at a reduced size";
        return false;
    }
    orientation = detail::JpegExifOrientation(cinfo);
    cinfo.scale_num = 1;
    // The scale is taken from the header's full size before decompression starts, since the
    // library reads scale_denom only in jpeg_start_decompress.
    cinfo.scale_denom = static_cast<unsigned>(JpegThumbnailScale(
        static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height), minSide));
    // Alpha comes out 255.
    cinfo.out_color_space = JCS_EXT_BGRA;
    // Fast integer DCT and plain upsampling trade some quality for speed, which a thumbnail does
    // not show.
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_progress_mgr progress{};
    detail::LimitJpegScans(cinfo, progress);
    jpeg_start_decompress(&cinfo);
    picture.SetSize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(picture.ScanLine(static_cast<int>(cinfo.output_scanline)));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

// Tries the smallest scale first. For 4000 x 3000 and minSide 256: ceil(4000 / 8) = 500 >= 256, so
// 8; for minSide 800: 500 < 800, ceil(4000 / 4) = 1000 >= 800, so 4. A longer side below minSide
// gives 1.
int JpegThumbnailScale(int width, int height, int minSide) {
    const int longer = std::max(width, height);
    for (int denominator : {8, 4, 2})
        if ((longer + denominator - 1) / denominator >= minSide) return denominator;
    return 1;
}

std::optional<Bitmap32> DecodeJpegThumbnail(std::span<const std::uint8_t> data, int minSide,
                                            std::string* error) {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager errors;
    detail::SetUpJpegErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    Bitmap32 picture;
    int orientation = 1;
    bool decoded = false;
    // An exception from inside DecodeScaled, such as a failed allocation in SetSize, becomes the
    // reported reason instead of escaping, so cinfo is still destroyed below.
    try {
        decoded = DecodeScaled(cinfo, errors, data, minSide, picture, orientation);
    } catch (const std::exception& e) {
        errors.reason = e.what();
    }
    // Runs after success, a longjmp or an exception alike.
    jpeg_destroy_decompress(&cinfo);
    if (!decoded) {
        detail::ReportDecodeError("JPEG thumbnail", errors.reason, error);
        return std::nullopt;
    }
    return ApplyExifOrientation(std::move(picture), orientation);
}

} // namespace ornell
