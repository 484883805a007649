#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// How a background picture covers a canvas: scaled, proportions kept, until it fills the
// canvas both ways, then cut to the canvas around its middle.
struct CoverPlacement {
    int width = 0; // the scaled picture
    int height = 0;
    int left = 0; // where the canvas starts in the scaled picture
    int top = 0;
    friend bool operator==(const CoverPlacement&, const CoverPlacement&) = default;
};

// The side ratios are single-precision floats and the sizes are rounded halves to even, so
// that the same picture always lands on the same pixels. Both sizes must be non-empty.
CoverPlacement PlaceCovering(int pictureWidth, int pictureHeight, int canvasWidth,
                             int canvasHeight);

// Draws `picture` over the whole canvas as PlaceCovering says (bilinear), or unscaled when
// it already has the canvas size. Nothing for an empty picture or canvas.
void DrawCovering(Bitmap32& canvas, const Bitmap32& picture);

} // namespace ornell
