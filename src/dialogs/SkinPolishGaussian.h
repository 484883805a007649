#pragma once

#include "raster/Bitmap32.h"

#include <vector>

namespace ornell {

// The Gaussian of the skin polish: one row of single-precision weights for offsets
// −ceil(r)..ceil(r), σ = r / 3, weights beyond r zero, normalised to sum 1. A radius below a
// hundredth counts as a hundredth, so there is always a centre weight.
std::vector<float> SkinPolishKernel(float radius);

// The index a line of `length` pixels reads for position `e`: mirrored at the ends without
// repeating the edge pixel (−1 reads 1, length reads length − 2), as often as it takes to
// land inside, so a kernel wider than the line stays on it; a one-pixel line reads its only
// pixel.
int MirrorIndex(int e, int length);

// Filters rows, then columns, with `kernel` (an odd number of weights, centre in the middle),
// each pass summing weight × channel in single precision for all four channels and rounding
// to nearest (ties to even), limited to 0..255. `dest` takes the source's size. False, with
// `dest` untouched, for an empty source or an even kernel. `source` and `dest` may be the
// same bitmap.
bool SkinPolishFilter(const Bitmap32& source, Bitmap32& dest, const std::vector<float>& kernel);

} // namespace ornell
