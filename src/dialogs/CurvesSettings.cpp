/*
 * Copies the picture, then maps its colour channels in place through the tone table built from the
 * curves.
 */
#include "dialogs/CurvesSettings.h"

#include "raster/LookupTable.h"
#include "raster/ToneTable.h"

namespace ornell {

Bitmap32 CurvesSettings::apply(const Bitmap32& picture, double) const {
    Bitmap32 result = picture;
    ApplyLookupTable(result, result, RGBTableOf(BuildToneTable(curves, 3)), kRGBChannels);
    return result;
}

} // namespace ornell
