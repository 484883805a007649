// JPEG through libjpeg-turbo. Errors leave the library by longjmp into the one function
// that called setjmp; that function keeps every object with a destructor in its caller.
#include "common/Log.h"
#include "raster/ExifOrientation.h"
#include "raster/ImageIO.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace ornell {

namespace {

// A hostile progressive file can hold thousands of tiny scans that each cost a pass over
// the picture; real files have a dozen or so.
constexpr int kMaxScans = 1000;
// Above this much working memory libjpeg would need a backing store, which we refuse.
constexpr long kMaxJpegMemory = 4L << 30;

struct JpegErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    std::string reason;
    std::string firstWarning;
    int warnings = 0;
};

std::string JpegMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX] = {};
    cinfo->err->format_message(cinfo, text);
    return text;
}

[[noreturn]] void JpegFail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    errors->reason = JpegMessage(cinfo);
    std::longjmp(errors->jump, 1);
}

// Warnings after which the decoder goes on with rows of grey or garbage: the data ended
// early or is damaged, so the read fails. Every other warning (extraneous bytes before a
// marker, odd markers and parameters that cameras write) is one the decoder recovers from.
bool LosesPictureData(int code) {
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
        return true;
    default:
        return false;
    }
}

void JpegMessageHook(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    if (LosesPictureData(cinfo->err->msg_code)) JpegFail(cinfo);
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    if (errors->warnings++ == 0) errors->firstWarning = JpegMessage(cinfo);
}

// One log line for the warnings of a picture that loaded.
void LogWarnings(const JpegErrorManager& errors) {
    if (errors.warnings == 0) return;
    std::string line = "uIO: JPEG: " + errors.firstWarning;
    if (errors.warnings > 1) line += " (and " + std::to_string(errors.warnings - 1) + " more)";
    LogLine(line);
}

// Huffman coding spends at least one bit on every 8 x 8 block of a component (its DC
// code), so data smaller than that cannot hold the picture its header declares; decoding
// it would only fill gigabytes with grey. Arithmetic coding can spend far less on a picture
// of one colour (a few hundred bytes for 4000 x 3000), but such a file cannot be told from a
// header that lies, so the same bound holds for it.
bool DataCanHoldPicture(const jpeg_decompress_struct& cinfo, std::size_t bytes,
                        std::string& reason) {
    std::uint64_t blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks = std::max(blocks, std::uint64_t{cinfo.comp_info[c].width_in_blocks} *
                                      cinfo.comp_info[c].height_in_blocks);
    if (std::uint64_t{bytes} * 8 >= blocks) return true;
    reason = "the file holds too little data for a " + std::to_string(cinfo.image_width) + " x " +
             std::to_string(cinfo.image_height) + " picture";
    return false;
}

void JpegLimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    errors->reason = "too many scans";
    std::longjmp(errors->jump, 1);
}

void SetUpErrors(JpegErrorManager& errors, jpeg_common_struct& cinfo) {
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFail;
    errors.base.emit_message = JpegMessageHook;
}

// Adobe CMYK JPEGs store inverted ink.
Color32 FromInvertedCmyk(const JSAMPLE* p) {
    const int k = p[3];
    return Rgba(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

bool ReadJpeg(jpeg_decompress_struct& cinfo, JpegErrorManager& errors,
              std::span<const std::uint8_t> data, Bitmap32& bitmap, std::vector<JSAMPLE>& row,
              int& orientation) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    if (!detail::CheckPictureSize(cinfo.image_width, cinfo.image_height, errors.reason) ||
        !DataCanHoldPicture(cinfo, data.size(), errors.reason))
        return false;
    // APP1 also carries XMP; only the first EXIF block says how the picture is turned.
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 &&
            std::memcmp(m->data, "Exif\0\0", 6) == 0) {
            orientation = ExifOrientationOf({m->data, m->data_length});
            break;
        }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = JpegLimitScans;
    cinfo.progress = &progress;
    jpeg_start_decompress(&cinfo);
    bitmap.SetSize(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    row.resize(std::size_t{cinfo.output_width} * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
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
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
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
    if (data.size() < 3 || data[0] != 0xFF || data[1] != 0xD8) {
        detail::ReportDecodeError("JPEG", "not a JPEG file", error);
        return std::nullopt;
    }
    jpeg_decompress_struct cinfo{};
    JpegErrorManager errors;
    SetUpErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    Bitmap32 bitmap;
    std::vector<JSAMPLE> row;
    int orientation = 1;
    const bool ok = ReadJpeg(cinfo, errors, data, bitmap, row, orientation);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        detail::ReportDecodeError("JPEG", errors.reason, error);
        return std::nullopt;
    }
    LogWarnings(errors);
    return ApplyExifOrientation(std::move(bitmap), orientation);
}

Bytes EncodeJPEG(const Bitmap32& bitmap, int quality) {
    if (bitmap.Empty()) throw std::runtime_error("a JPEG cannot hold an empty picture");
    jpeg_compress_struct cinfo{};
    JpegErrorManager errors;
    SetUpErrors(errors, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = WriteJpeg(cinfo, errors, bitmap, quality, buffer, size);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes;
    if (ok) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!ok) throw std::runtime_error("JPEG encoder: " + errors.reason);
    return bytes;
}

} // namespace ornell
