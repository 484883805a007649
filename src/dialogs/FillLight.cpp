/*
 * Lights a copy so that the original and the lit version can be blended by intensity before the
 * soft-light pass.
 */
#include "dialogs/FillLight.h"

#include "raster/BlendModes.h"
#include "raster/PixelOperations.h"

#include <algorithm>

namespace ornell {

void FillLight(Bitmap32& bitmap, int intensity) {
    if (bitmap.Empty()) return;
    intensity = std::clamp(intensity, 0, 100);
    Bitmap32 lit = bitmap;
    AdjustBrightness(lit, lit, 80, kRGBChannels);
    AdjustContrast(lit, lit, 300, kRGBChannels);
    // An intensity of 50 gives a strength of 50 × 255 div 100 = 127.
    BlendBitmap(bitmap, lit, BlendMode::Normal, intensity * 255 / 100);
    BlendColour(bitmap, 0xFFFFFFFFu, BlendMode::SoftLight, 255);
}

} // namespace ornell
