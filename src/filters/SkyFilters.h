#pragma once

#include "raster/Bitmap32.h"

#include <string_view>

namespace ornell::filters {

// "Sunlight" and "Sundown": a curved copy laid over the picture, a peach sweep, soft levels,
// a dusk glow, an olive sweep and a golden haze, colour balance and a closing curve.
struct SunLook {
    std::string_view firstCurve;
    double sweepAngle; // the peach sweep's direction, degrees
    int sweepOpacity;
    double duskAngle; // the dusk glow's direction, degrees
    int duskOpacity;
    int hazeOpacity;
    std::string_view lastCurve;
    bool blueDifference; // ends with a deep blue difference blend
};
SunLook SunlightLook();
SunLook SundownLook();
void ApplySunLook(Bitmap32& P, const SunLook& look);

// "Blue Night" and "Green Night": a cool colour balance, a curve, a blue soft light and a
// green shade, then either a blue glow or a green-grey soft light, a second curve and a blue
// overlay.
struct NightLook {
    std::string_view firstCurve;
    bool blueGlow; // a radial blue glow, else a flat green-grey soft light
    std::string_view secondCurve;
};
NightLook BlueNightLook();
NightLook GreenNightLook();
void ApplyNightLook(Bitmap32& P, const NightLook& look);

} // namespace ornell::filters
