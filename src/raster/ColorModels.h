#pragma once

#include "raster/Color32.h"

namespace ornell {

// The double-precision colour models of the colour adjustments, channels scaled to 0..1 by
// multiplying with 1/255. Converting back, each channel is clamp(round(255 × value)).

struct THSLDouble {
    double h, s, l; // each 0..1 for a colour that came from RGB
};
struct THSVDouble {
    double h, s, v;
};

THSLDouble RGBToHSLDouble(TColor32 c);
// Out-of-range lightness or saturation (after scaling) is clamped in the channels. Alpha 0.
TColor32 HSLDoubleToRGB(const THSLDouble& hsl);

// A grey has hue 0 and saturation 0.
THSVDouble RGBToHSVDouble(TColor32 c);
TColor32 HSVDoubleToRGB(const THSVDouble& hsv);

} // namespace ornell
