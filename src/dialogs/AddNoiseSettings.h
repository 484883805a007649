#pragma once

#include "raster/Bitmap32.h"
#include "raster/Random.h"

#include <cstdint>

namespace ornell {

// The add-noise tool: how strong, in colour or in grey, and the seed of the pattern, so that
// the preview and the full-size result of one choice draw the same sequence.
struct AddNoiseSettings {
    static constexpr int kMaxAmount = 400;

    int amount = 0;
    bool monochromatic = false;
    std::uint64_t seed = 0;

    // A new seed from `random`, all 64 bits of it.
    static std::uint64_t drawSeed(Random& random);

    // `picture` with noise of the seed's pattern. The amount is a strength, not a distance,
    // and the grain is one pixel at every size, so the scale changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
