#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The brightness/contrast tool: two settings around 0, brightness first, then the contrast on
// the brightened picture.
struct BrightnessContrastSettings {
    static constexpr int kMinimum = -100;
    static constexpr int kMaximum = 100;
    // One step of the contrast setting is three steps of the contrast amount, so that the
    // far ends reach the amounts that crush a picture to its extremes or fold it past grey.
    static constexpr int kContrastFactor = 3;

    int brightness = 0;
    int contrast = 0;

    // Red, green and blue of `picture` shifted by the brightness, then spread from (or pulled
    // toward) 127 by 3 × contrast; alpha kept. A per-pixel tool: the scale changes nothing.
    Bitmap32 apply(const Bitmap32& picture, double scale) const;
};

} // namespace ornell
