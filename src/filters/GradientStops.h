#pragma once

// Colour stops and a levels setting that several gradient-layer looks share, named after
// what they paint.

#include "filters/FilterSteps.h"

#include <vector>

namespace ornell::filters {

// Rust to blush to brown to cream: the warm band of the vintage, blossom and pastel looks.
inline const std::vector<Stop> kWarmBand = {{0, Rgb(151, 70, 26)},
                                            {0.3, Rgb(251, 216, 197)},
                                            {0.83, Rgb(108, 46, 22)},
                                            {1, Rgb(239, 219, 205)}};

// Leaf green from `from` on, falling to a near-black green: the shade of the copper, darker
// hue and night looks.
inline std::vector<Stop> GreenShade(double from) {
    return {{from, Rgb(148, 177, 99)},
            {0.78, Rgb(14, 20, 6)},
            {0.89, Rgb(14, 20, 6)},
            {0.99, Rgb(14, 20, 6)}};
}

// Orange to white, laid softly across the pastel and sunlight looks.
inline const std::vector<Stop> kPeachToWhite = {{0, Rgb(214, 134, 55)}, {1, kWhite}};

// Pale gold to olive: the haze of the pastel, summer and sunlight looks.
inline const std::vector<Stop> kGoldenHaze = {{0, Rgb(255, 229, 184)}, {1, Rgb(128, 123, 59)}};

// The same white at both ends: with fading stops a white glow that thins out.
inline const std::vector<Stop> kWhiteOnly = {{0, kWhite}, {1, kWhite}};

// Levels that deepen the shadows a little and keep the highlights just short of white.
inline constexpr LevelsChannel kSoftLevels = {
    .gamma = 0.97, .lowInput = 10, .highInput = 244, .lowOutput = 0, .highOutput = 246};

} // namespace ornell::filters
