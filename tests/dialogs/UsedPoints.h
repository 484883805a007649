#pragma once

#include "raster/Curves.h"

#include <vector>

namespace ornell::test {

// The points of a channel that are in use, in slot order.
inline std::vector<CurvePoint> usedPoints(const CurveChannel& channel) {
    std::vector<CurvePoint> used;
    for (const CurvePoint& p : channel.points)
        if (p.x != -1) used.push_back(p);
    return used;
}

} // namespace ornell::test
