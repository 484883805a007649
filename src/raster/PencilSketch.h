#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The Gaussian blur radius of the negative per pixel of pencil radius.
constexpr double kPencilBlurPerRadius = 3.2;

// A grey pencil drawing of `source` in `destination`: the grey picture colour-dodged by its
// own blurred negative (blur radius kPencilBlurPerRadius * radius, radius clamped to 1..20),
// so flat areas turn to paper and edges to strokes, then levels bring the paper down to 245.
void PencilSketch(const Bitmap32& source, Bitmap32& destination, int radius);

// The same drawing with the negative blurred by `blurRadius` itself, for a caller that
// scales the strokes with the picture (a preview on a smaller copy).
void PencilSketchWithBlur(const Bitmap32& source, Bitmap32& destination, double blurRadius);

} // namespace ornell
