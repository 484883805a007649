#pragma once

#include "raster/Random.h"

namespace ornell {

// What a recipe receives besides the picture: the random generator its noise and colour
// bands draw from, and whether the band filters reseed it from the clock first (the editor
// does, so two runs differ; a caller that fixed a seed wants the same bands every time).
struct FilterContext {
    Random& random;
    bool reseedBandsFromClock = true;
};

} // namespace ornell
