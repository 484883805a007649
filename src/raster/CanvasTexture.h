#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>
#include <span>

namespace ornell {

// The relief of a canvas weave: 128 x 128 signed values in -75..75, row by row, mean near 0.
inline constexpr int kCanvasTextureSize = 128;
std::span<const std::int8_t, kCanvasTextureSize * kCanvasTextureSize> CanvasTextureTable();

// Embosses the canvas relief into the picture, repeated every 128 pixels: each colour
// channel := v + depth * 0.25 * relief, rounded and clamped (depth clamped to 1..50). The
// direction turns the relief: 1 as it is (also any other value), 2 mirrored left to right,
// 3 transposed, 4 transposed and mirrored top to bottom. Alpha is kept.
void CanvasTexture(Bitmap32& bitmap, int direction, int depth);

} // namespace ornell
