/*
 * Draws the pencil sketch of a picture, with a blur width that grows with the radius, is held to
 * the radius range and shrinks with `scale`.
 */
#include "dialogs/PencilSketchSettings.h"

#include "raster/PencilSketch.h"

#include <algorithm>

namespace ornell {

Bitmap32 PencilSketchSettings::apply(const Bitmap32& picture, double scale) const {
    Bitmap32 sketch;
    PencilSketchWithBlur(picture, sketch,
                         kPencilBlurPerRadius * std::clamp(radius, kMinRadius, kMaxRadius) * scale);
    return sketch;
}

} // namespace ornell
