#pragma once

#include "raster/Bitmap32.h"

#include <string_view>

namespace ornell::filters {

// "DarkerHueFilter" and "OldTonesFilter": a curve, a green shade soft-lit from the upper
// left with an olive tint, a white glow from the top, a slight colour balance, and for the
// darker hue look a final blue hue.
struct DarkerHueLook {
    std::string_view curve;
    double shadeFrom; // where the green shade's leaf green begins
    int shadeOpacity; // the shade's soft light
    int oliveOpacity; // the olive tint's soft light
    bool blueHue;     // ends with a blue hue blend
};
DarkerHueLook DarkerHue();
DarkerHueLook OldTones();
void ApplyDarkerHueLook(Bitmap32& P, const DarkerHueLook& look);

} // namespace ornell::filters
