#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>

namespace ornell::test {

// A deterministic picture with the traits of a photograph: a sky gradient, a horizon, soft
// shapes, fine texture and noise, every pixel opaque. With `flatAreas` a few rectangles of
// one exact colour are added, where algorithms with shortcuts for equal neighbours differ.
Bitmap32 MakePhotoLike(int width, int height, std::uint32_t seed = 1, bool flatAreas = false);

} // namespace ornell::test
