#pragma once

#include "raster/Bitmap32.h"

#include <optional>
#include <span>
#include <string>

namespace ornell {

// A JPEG decoded at a reduced size for a thumbnail: the library's scaled decoding (1/2, 1/4
// or 1/8) skips most of the work of a full decode, taking the smallest scale whose picture
// still has `minSide` pixels on its longer side (so it can be shrunk to a minSide box
// without losing detail). The EXIF orientation is applied. Damaged or hostile data gives
// nothing, with the reason in *error when asked for and otherwise in the log; it never
// crashes and never allocates for a picture the data cannot hold.
std::optional<Bitmap32> DecodeJpegThumbnail(std::span<const std::uint8_t> data, int minSide,
                                            std::string* error = nullptr);

// The scale denominator (1, 2, 4 or 8) DecodeJpegThumbnail uses for a width x height picture.
int JpegThumbnailScale(int width, int height, int minSide);

} // namespace ornell
