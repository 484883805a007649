#pragma once

#include "raster/Bitmap32.h"

#include <array>

namespace ornell {

// Sharpens with a 3 x 3 kernel: kind 0 (-2, -1, -2 / -1, 28, -1 / -2, -1, -2) / 16, kind 1
// (0, -1, 0 / -1, 6, -1 / 0, -1, 0) / 2. All four channels, alpha included, are computed
// from the unsharpened picture and clamped; a neighbour outside the picture counts as the
// centre pixel. Another kind does nothing.
void Sharpen(Bitmap32& bitmap, int kind);

// The inside of the picture (the one-pixel border keeps its values) convolved with nine
// weights row by row: red, green, blue := (sum of weight * neighbour) div divisor, then 255
// above 254 and 0 at 0 or below; alpha := 255. A divisor of 0 counts as 1.
void Convolve3x3(const std::array<int, 9>& weights, int divisor, Bitmap32& bitmap);

// Sharpens by the difference from a Gaussian-blurred copy (radius 0.1 .. 250): each channel
// difference times amount (0.01 .. 5), rounded; a pixel whose mean absolute difference
// reaches the threshold gets every difference moved toward 0 by the threshold and added to
// its channels (clamped); other pixels stay as they are. Alpha is kept.
void UnsharpMask(Bitmap32& bitmap, int threshold, double radius, double amount);

} // namespace ornell
