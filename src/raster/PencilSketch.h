#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// A grey pencil drawing of `source` in `destination`: the grey picture colour-dodged by its
// own blurred negative (blur radius 3.2 * radius, radius clamped to 1..20), so flat areas
// turn to paper and edges to strokes, then levels bring the paper down to 245.
void PencilSketch(const Bitmap32& source, Bitmap32& destination, int radius);

} // namespace ornell
