#include "raster/JpegErrors.h"

#include "common/Log.h"
#include "raster/ExifOrientation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ornell::detail {
namespace {

// A hostile progressive file can hold thousands of tiny scans that each cost a pass over
// the picture; real files have a dozen or so.
constexpr int kMaxScans = 1000;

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

void StopAfterTooManyScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxScans) return;
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    errors->reason = "too many scans";
    std::longjmp(errors->jump, 1);
}

} // namespace

void SetUpJpegErrors(JpegErrorManager& errors, jpeg_common_struct& cinfo) {
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JpegFail;
    errors.base.emit_message = JpegMessageHook;
}

void LogJpegWarnings(const JpegErrorManager& errors) {
    if (errors.warnings == 0) return;
    std::string line = "uIO: JPEG: " + errors.firstWarning;
    if (errors.warnings > 1) line += " (and " + std::to_string(errors.warnings - 1) + " more)";
    LogLine(line);
}

void LimitJpegScans(jpeg_decompress_struct& cinfo, jpeg_progress_mgr& progress) {
    progress.progress_monitor = StopAfterTooManyScans;
    cinfo.progress = &progress;
}

// Huffman coding spends at least one bit on every 8 x 8 block of a component (its DC
// code), so data smaller than that cannot hold the picture its header declares; decoding
// it would only fill gigabytes with grey. Arithmetic coding can spend far less on a picture
// of one colour (a few hundred bytes for 4000 x 3000), but such a file cannot be told from a
// header that lies, so the same bound holds for it.
bool JpegDataCanHoldPicture(const jpeg_decompress_struct& cinfo, std::size_t bytes,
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

// APP1 also carries XMP; only the first EXIF block says how the picture is turned.
int JpegExifOrientation(const jpeg_decompress_struct& cinfo) {
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 &&
            std::memcmp(m->data, "Exif\0\0", 6) == 0)
            return ExifOrientationOf({m->data, m->data_length});
    return 1;
}

} // namespace ornell::detail
