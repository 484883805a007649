/*
 * Blurs a copy of the picture along the angle, with the radius scaled to the size of the copy.
 */
#include "dialogs/MotionBlurSettings.h"

#include "dialogs/PreviewScale.h"
#include "raster/MotionBlur.h"

namespace ornell {

Bitmap32 MotionBlurSettings::apply(const Bitmap32& picture, double scale) const {
    Bitmap32 blurred = picture;
    MotionBlur(picture, blurred, scaledSetting(radius, scale), angle);
    return blurred;
}

} // namespace ornell
