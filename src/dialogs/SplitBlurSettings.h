#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The split blur tool: how far apart, in pixels, the four averaged pixels lie; 0 leaves the
// picture.
struct SplitBlurSettings {
    static constexpr int kMaxAmount = 400;

    int amount = 0;

    // `picture` blurred; on a copy `scale` times the size the distance follows the scale
    // (at least one pixel while any is chosen).
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
