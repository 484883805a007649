#pragma once

#include "raster/Bitmap32.h"

#include <cstdint>

namespace ornell {

// The high-quality Gaussian blur. Columns are blurred first with the vertical radius, then
// rows with the horizontal radius, each pass on alpha-premultiplied values (premultiplied
// before the pass, divided back after it). The recursive method costs the same per pixel
// whatever the radius; the run-length method convolves with an integer curve and takes
// shortcuts over runs of equal values. Both radii above 1 let the chosen method run; with
// either at 1 or less the run-length method runs. An axis whose radius is 0 or less is not
// blurred.
class GaussianBlurFilter {
public:
    enum class Method : std::uint8_t { Recursive = 0, RunLength = 1 };

    double horizontalRadius = 5.0;
    double verticalRadius = 5.0;
    Method method = Method::Recursive;

    void Execute(Bitmap32& bitmap) const;
};

// The blur with the given radii and method, in one call.
void GaussianBlur(Bitmap32& bitmap, double horizontalRadius, double verticalRadius,
                  GaussianBlurFilter::Method method = GaussianBlurFilter::Method::Recursive);

// The colour channels of c multiplied by alpha / 255 and rounded.
Color32 Premultiply(Color32 c);
// For 0 < alpha < 255: the colour channels multiplied by 255 / alpha, rounded and limited to
// 255; other pixels unchanged.
Color32 Unpremultiply(Color32 c);

} // namespace ornell
