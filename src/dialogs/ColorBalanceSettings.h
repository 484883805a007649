#pragma once

#include "raster/ColorBalance.h"

#include <array>

namespace ornell {

// The colour-balance tool: for each tone range three values around 0, and whether each
// pixel keeps its lightness.
struct ColorBalanceSettings {
    static constexpr int kMinimum = -100;
    static constexpr int kMaximum = 100;
    enum Axis { CyanRed = 0, MagentaGreen = 1, YellowBlue = 2 };

    // values[range][axis], the range as ColorBalance::ToneRange.
    std::array<std::array<int, 3>, 3> values{};
    bool preserveLuminosity = true;

    // The ColorBalance engine with these values applied to `picture`. Values that move no
    // level give the picture back as it is, with or without preserving the luminosity. A
    // per-pixel tool: the scale changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
