#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The pencil sketch tool: one radius, the width of the strokes.
struct PencilSketchSettings {
    static constexpr int kMinRadius = 1;
    static constexpr int kMaxRadius = 20;
    static constexpr int kStartRadius = 2;

    int radius = kStartRadius;

    // The sketch of `picture`. On a copy `scale` times the size the blur that draws the
    // strokes shrinks with it, below what the smallest radius gives at full size.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
