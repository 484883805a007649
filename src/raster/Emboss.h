#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>

namespace ornell {

// A relief lit from a direction: each pixel's shade comes from the slope of one channel
// around it and the angle between that slope and the light.
class EmbossFilter {
public:
    enum class Function : std::uint8_t { BumpMap = 0, Emboss = 1 };
    enum class Channel : std::uint8_t { Red = 0, Green = 1, Blue = 2, Grey = 3 };

    double azimuth = 30;   // degrees, where the light comes from
    double elevation = 45; // degrees above the picture
    int depth = 20;        // 1..100, deeper gives stronger slopes; below 1 counts as 1
    Function function = Function::Emboss;
    Channel channel = Channel::Red;

    // In place. Emboss makes every pixel the grey of its shade; bump map scales each pixel's
    // colour by the shade. Alpha is kept; a picture of fewer than 3 rows is left as it is.
    void Apply(Bitmap32& bitmap) const;
};

} // namespace ornell
