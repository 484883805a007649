#pragma once

#include "raster/Color32.h"

#include <algorithm>
#include <cstdlib>

namespace ornell::test {

// How far two colours lie apart in their most different channel, alpha included.
inline int LargestChannelGap(Color32 a, Color32 b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                     static_cast<int>((b >> shift) & 0xFF)));
    return gap;
}

} // namespace ornell::test
