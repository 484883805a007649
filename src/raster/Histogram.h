#pragma once

#include "raster/Bitmap32.h"

#include <array>
#include <cstdint>

namespace ornell {

// Counts of each level 0..255 over a picture, alpha ignored: channel 0 counts
// max(red, green, blue), channels 1, 2, 3 count red, green, blue.
struct Histogram {
    explicit Histogram(const Bitmap32& picture);

    std::array<std::array<std::int64_t, 256>, 4> counts{};
};

} // namespace ornell
