#pragma once

#include "raster/Bitmap32.h"

namespace ornell::bench {

// The 12-megapixel (4000 x 3000) photograph-like picture every benchmark works on, made once.
const Bitmap32& TwelveMegapixels();

} // namespace ornell::bench
