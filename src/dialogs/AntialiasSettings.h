#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The antialias tool: how many smoothing passes; 0 leaves the picture.
struct AntialiasSettings {
    static constexpr int kMaxPasses = 400;

    int passes = 0;

    // `picture` smoothed. Each pass spreads a pixel into its neighbours, so after n passes
    // the smoothing reaches about the square root of n pixels: on a copy `scale` times the
    // size the passes follow scale squared (at least one while any are chosen).
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
