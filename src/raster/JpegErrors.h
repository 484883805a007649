#pragma once

// What the JPEG readers share in front of libjpeg: its errors leave by longjmp to the setjmp
// of the one function that drives the library (so that function keeps every object with a
// destructor in its caller), damaged data fails instead of coming out grey, hostile files
// are bounded, and the orientation comes from the EXIF block.

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace ornell::detail {

struct JpegErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    std::string reason;
    std::string firstWarning;
    int warnings = 0;
};

// Routes the library's errors and warnings of `cinfo` to `errors`: an error, or a warning
// after which the picture would lose data (it ends early, is damaged), jumps to
// errors.jump with the reason; other warnings are counted.
void SetUpJpegErrors(JpegErrorManager& errors, jpeg_common_struct& cinfo);
// One log line for the warnings of a picture that loaded.
void LogJpegWarnings(const JpegErrorManager& errors);

// Fails (jumps) once a file holds more scans than real files do; `progress` must live while
// the picture is decoded.
void LimitJpegScans(jpeg_decompress_struct& cinfo, jpeg_progress_mgr& progress);

// Whether `bytes` of data can hold the picture the header declares; the reason when not.
bool JpegDataCanHoldPicture(const jpeg_decompress_struct& cinfo, std::size_t bytes,
                            std::string& reason);

// The orientation of the first EXIF block among the saved APP1 markers (1 without one).
int JpegExifOrientation(const jpeg_decompress_struct& cinfo);

} // namespace ornell::detail
