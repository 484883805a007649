/*
 * Applies the split blur to a copy of the picture, with the amount scaled to the preview size.
 */
#include "dialogs/SplitBlurSettings.h"

#include "dialogs/PreviewScale.h"
#include "raster/SplitBlur.h"

namespace ornell {

Bitmap32 SplitBlurSettings::apply(const Bitmap32& picture, double scale) const {
    Bitmap32 blurred = picture;
    SplitBlur(blurred, scaledSetting(amount, scale));
    return blurred;
}

} // namespace ornell
