#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>

namespace ornell {

// A fixed colour-film look: red stretched by its own darkness, green and blue lifted in the
// middle tones by their strengths, then levels per channel, a little darker, more contrast
// and twice more saturation.
class FilmLookFilter {
public:
    std::uint8_t greenStrength = 51;
    std::uint8_t blueStrength = 128;

    // destination := the look applied to source. Nothing happens when source is empty.
    void Apply(const Bitmap32& source, Bitmap32& destination) const;
};

} // namespace ornell
