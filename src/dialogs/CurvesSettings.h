#pragma once

#include "raster/Bitmap32.h"
#include "raster/Curves.h"

namespace ornell {

// What the curves tool applies: its curves of the moment.
struct CurvesSettings {
    CurvesModel curves;

    // Every pixel through the three-channel table of the curves (each colour's curve, then the
    // value curve), alpha kept, as the curves tool and the curve presets apply them. Reset
    // curves give the picture back as it is. A per-pixel tool: the scale changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
