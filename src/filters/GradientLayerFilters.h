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

// The looks that paint radial and linear gradient layers and blend them onto the picture
// between curve presets, colour balance and channel mixing. Each changes the picture P in
// place; the filter table in FilterCatalogue.cpp names them.
void Copper(Bitmap32& P);
void CopperFilter2(Bitmap32& P);
void DarkFilter(Bitmap32& P);
void DarkFilter2(Bitmap32& P);
void DarkerHueFilter(Bitmap32& P);
void OldTonesFilter(Bitmap32& P);
void VintageFilter1(Bitmap32& P);
void SoftPastelFilter(Bitmap32& P);
void YellowBreezeFilter(Bitmap32& P);
void BlossomFilter1(Bitmap32& P);
void BlossomFilter2(Bitmap32& P);
void BlossomFilter3(Bitmap32& P);
void BlossomFilter4(Bitmap32& P);
void BlossomFilter5(Bitmap32& P);

} // namespace ornell::filters
