#pragma once

#include "raster/Bitmap32.h"
#include "raster/BmpHeaders.h"

#include <optional>
#include <span>
#include <string>

namespace ornell::bmp {

// The picture of RLE8 or RLE4 data (`data` runs from the pixel offset to the end of the
// file), bottom row first. Pixels the data passes over with end-of-line and delta codes, or
// never reaches because its end-of-bitmap code comes early or the file is cut off, are
// opaque black: a cut-off file reads as far as it goes. Gives nothing, with the reason, when
// pixels come after the last row or a delta leaves the picture, or when the data is far too
// short to describe a picture of the declared size.
std::optional<Bitmap32> DecodeRunLength(std::span<const std::uint8_t> data, const Layout& layout,
                                        std::string& reason);

} // namespace ornell::bmp
