/*
 * Scales a picture, proportions kept, until it covers a canvas, and centres the part that shows.
 * PlaceCovering works out the scaled size and where the canvas starts inside it. DrawCovering
 * copies a picture of the canvas size straight over. Otherwise it passes the placement to
 * StretchBilinear, which draws only the part on the canvas.
 */
#include "collage/CoverScaling.h"

#include "collage/BitmapPainter.h"
#include "raster/Rounding.h"

#include <algorithm>

namespace ornell {

CoverPlacement PlaceCovering(int pictureWidth, int pictureHeight, int canvasWidth,
                             int canvasHeight) {
    const float rw = static_cast<float>(pictureWidth) / static_cast<float>(canvasWidth);
    const float rh = static_cast<float>(pictureHeight) / static_cast<float>(canvasHeight);
    CoverPlacement placement;
    // The picture's relatively shorter side meets the canvas; the other follows from it.
    if (rw >= rh) {
        placement.height = RoundToInt(pictureHeight / static_cast<double>(rh));
        placement.width =
            RoundToInt(static_cast<double>(pictureWidth) * placement.height / pictureHeight);
    } else {
        placement.width = RoundToInt(pictureWidth / static_cast<double>(rw));
        placement.height =
            RoundToInt(static_cast<double>(pictureHeight) * placement.width / pictureWidth);
    }
    placement.left = placement.width / 2 - canvasWidth / 2;
    placement.top = placement.height / 2 - canvasHeight / 2;
    return placement;
}

void DrawCovering(Bitmap32& canvas, const Bitmap32& picture) {
    if (canvas.Empty() || picture.Empty()) return;
    if (picture.Width() == canvas.Width() && picture.Height() == canvas.Height()) {
        // At the same size no scaling is needed. The pixels are copied, replacing the canvas
        // rather than blending over it.
        std::copy_n(picture.Bits(), picture.PixelCount(), canvas.Bits());
        return;
    }
    const CoverPlacement p =
        PlaceCovering(picture.Width(), picture.Height(), canvas.Width(), canvas.Height());
    // Only the part on the canvas is ever made: the painter clips the scaled picture.
    StretchBilinear(canvas, {-p.left, -p.top, p.width - p.left, p.height - p.top}, picture,
                    picture.BoundsRect());
}

} // namespace ornell
