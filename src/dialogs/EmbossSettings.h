#pragma once

#include "raster/Emboss.h"

namespace ornell {

// The emboss tool: the light and the depth of the relief, held by the filter itself, which
// also gives the starting values.
struct EmbossSettings {
    static constexpr int kMaxAzimuth = 360;
    static constexpr int kMaxElevation = 180;
    static constexpr int kMinDepth = 1;
    static constexpr int kMaxDepth = 100;

    EmbossFilter filter;

    // The relief of `picture`. It reads the one-pixel ring around each pixel, which has no
    // smaller size, so a preview copy is embossed as it is: its slopes are those of the
    // smaller picture, a little steeper than at full size.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
