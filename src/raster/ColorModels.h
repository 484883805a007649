#pragma once

#include "raster/Color32.h"

namespace ornell {

// The double-precision colour models of the colour adjustments, channels scaled to 0..1 by
// multiplying with 1/255. Converting back, each channel is clamp(round(255 × value)).

struct HSLDouble {
    double h, s, l; // each 0..1 for a colour that came from RGB
};
struct HSVDouble {
    double h, s, v;
};

HSLDouble RGBToHSLDouble(Color32 c);
// Out-of-range lightness or saturation (after scaling) is clamped in the channels. Alpha 0.
Color32 HSLDoubleToRGB(const HSLDouble& hsl);

// A grey has hue 0 and saturation 0.
HSVDouble RGBToHSVDouble(Color32 c);
Color32 HSVDoubleToRGB(const HSVDouble& hsv);

} // namespace ornell
