/*
 * Copies the picture, then brightens the copy and raises its contrast in place, so the contrast
 * works on the brightened colours.
 */
#include "dialogs/BrightnessContrastSettings.h"

#include "raster/PixelOperations.h"

namespace ornell {

Bitmap32 BrightnessContrastSettings::apply(const Bitmap32& picture, double) const {
    Bitmap32 result = picture;
    AdjustBrightness(result, result, brightness, kRGBChannels);
    AdjustContrast(result, result, kContrastFactor * contrast, kRGBChannels);
    return result;
}

} // namespace ornell
