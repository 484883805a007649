#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ornell {

// The primary picture of a HEIF file (the HEIC photographs of phones) through libheif, turned
// the way the file says it is shown. Sizes above kMaxBitmapPixels are refused before
// decoding. Like every decoder, nothing with the reason for damaged data (see ImageIO.h).
std::optional<Bitmap32> DecodeHEIF(std::span<const std::uint8_t> data,
                                   std::string* error = nullptr);

} // namespace ornell
