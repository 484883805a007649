#pragma once

#include "raster/Bitmap32.h"

#include <vector>

namespace ornell {

// The Gaussian of a background blur, in 64-bit floats: a kernel of standard deviation σ,
// trimmed where its tails no longer change a byte, run along every row and then every column.

// The index a line of `count` pixels reads for `index`: mirrored at both ends without
// repeating the edge pixel (−1 reads 1, count reads count − 2), however far outside. A line
// of one pixel always reads its only pixel.
int MirroredIndex(int index, int count);

// The weights for the offsets −h..h (2h + 1 of them, summing to 1): exp(−(i/σ)²/2) over
// −100..100, normalised, then the outermost offsets dropped while together they weigh less
// than 1/510, keeping 1 ≤ h ≤ 100. An empty list for σ ≤ 0 or not a number.
std::vector<double> GaussianSigmaKernel(double sigma);

// Blurs all four channels in place, each pixel := clamp(round(Σ w(c) × p[i − c])), rows
// first, then columns, each line read as it was before it was filtered. Nothing happens for
// an empty bitmap or σ ≤ 0.
void GaussianBlurSigma(Bitmap32& bitmap, double sigma);

} // namespace ornell
