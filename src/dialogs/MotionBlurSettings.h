#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The motion blur tool: the direction of the movement in degrees (0 horizontal, positive up
// to the right) and how many pixels it smears on each side.
struct MotionBlurSettings {
    static constexpr int kMinAngle = -90;
    static constexpr int kMaxAngle = 90;
    static constexpr int kStartAngle = 0;
    static constexpr int kMinRadius = 1;
    static constexpr int kMaxRadius = 200;
    static constexpr int kStartRadius = 10;

    int angle = kStartAngle;
    int radius = kStartRadius;

    // `picture` blurred; on a copy `scale` times the size the radius follows the scale
    // (at least one pixel).
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
