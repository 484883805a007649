#pragma once

#include "raster/HueSaturation.h"

namespace ornell {

// The hue/saturation tool: a colour model and three shifts around 0.
struct HueSaturationSettings {
    static constexpr int kHueLimit = 180;        // degrees either way round the circle
    static constexpr int kSaturationLimit = 128; // steps of 1/255 either way
    static constexpr int kLightnessLimit = 128;  // lightness (HSL) or value (HSV), the same

    HueModel model = HueModel::HSL;
    int hue = 0;
    int saturation = 0;
    int lightness = 0;

    // ShiftHueSaturation with these settings: the hue turns round the circle, and no shift
    // gives the picture back as it is. A per-pixel tool: the scale changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
