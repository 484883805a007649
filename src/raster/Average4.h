#pragma once

#include "raster/Color32.h"

namespace ornell {

// Every channel, alpha included: (a + b + c + d) >> 2. Two channels are summed at once in
// the 16-bit halves of a word; four bytes never carry out of their half.
constexpr TColor32 Average4(TColor32 a, TColor32 b, TColor32 c, TColor32 d) {
    constexpr TColor32 kEven = 0x00FF00FF;
    const TColor32 even = (a & kEven) + (b & kEven) + (c & kEven) + (d & kEven);
    const TColor32 odd =
        ((a >> 8) & kEven) + ((b >> 8) & kEven) + ((c >> 8) & kEven) + ((d >> 8) & kEven);
    return ((even >> 2) & kEven) | (((odd >> 2) & kEven) << 8);
}

} // namespace ornell
