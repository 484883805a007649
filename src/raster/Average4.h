#pragma once

#include "raster/Color32.h"

namespace ornell {

// Every channel, alpha included: (a + b + c + d) >> 2. Two channels are summed at once in
// the 16-bit halves of a word; four bytes never carry out of their half.
constexpr Color32 Average4(Color32 a, Color32 b, Color32 c, Color32 d) {
    constexpr Color32 kEven = 0x00FF00FF;
    const Color32 even = (a & kEven) + (b & kEven) + (c & kEven) + (d & kEven);
    const Color32 odd =
        ((a >> 8) & kEven) + ((b >> 8) & kEven) + ((c >> 8) & kEven) + ((d >> 8) & kEven);
    return ((even >> 2) & kEven) | (((odd >> 2) & kEven) << 8);
}

} // namespace ornell
