/*
 * Hands the model and the three shifts to ShiftHueSaturation; the scale is ignored.
 */
#include "dialogs/HueSaturationSettings.h"

namespace ornell {

Bitmap32 HueSaturationSettings::apply(const Bitmap32& picture, double) const {
    return ShiftHueSaturation(picture, model, hue, saturation, lightness);
}

} // namespace ornell
