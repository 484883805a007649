#pragma once

#include "raster/Curves.h"

#include <string>
#include <string_view>
#include <vector>

namespace ornell {

// One line of assets/CurvePresets.txt: a preset's file name and its curves, every channel
// smooth and calculated from its points.
struct CurvePreset {
    std::string fileName; // "Argenta1.gcv"
    CurvesModel curves;
};

// The presets of the table text in order. Throws std::runtime_error naming the line when a
// line is not "Name | value | red | green | blue" with each channel "=" or points "(x, y)"
// with x and y in 0..255.
std::vector<CurvePreset> ParseCurvePresets(std::string_view text);

} // namespace ornell
