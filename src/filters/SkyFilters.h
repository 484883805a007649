#pragma once

#include "filters/FilterContext.h"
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

// The sun, sky and night looks, and the looks built on a gradient map alone. Each changes
// the picture P in place; the filter table in FilterCatalogue.cpp names them.
void YellowBurst(Bitmap32& P);
void PurpleSummer(Bitmap32& P);
void Sunlight(Bitmap32& P);
void Sundown(Bitmap32& P);
void ColdColors(Bitmap32& P);
void BlueBreeze(Bitmap32& P);
void BlueNight(Bitmap32& P);
void GreenNight(Bitmap32& P);
void DarkMagic(Bitmap32& P);
void DarkVintageFilter(Bitmap32& P);
void CrossProcessging2(Bitmap32& P);
void Diabolical(Bitmap32& P);
// Draws its noise from the context's generator.
void RegressiveNoise(Bitmap32& P, FilterContext& context);

} // namespace ornell::filters
