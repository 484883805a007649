/*
 * Smooths a copy with the passes scaled by scale squared: at scale 0.5, 40 passes become about 10.
 */
#include "dialogs/AntialiasSettings.h"

#include "dialogs/PreviewScale.h"
#include "raster/Antialias.h"

namespace ornell {

Bitmap32 AntialiasSettings::apply(const Bitmap32& picture, double scale) const {
    Bitmap32 smooth = picture;
    Smooth4(smooth, scaledSetting(passes, scale * scale));
    return smooth;
}

} // namespace ornell
