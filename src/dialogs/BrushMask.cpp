/*
 * Builds the brushes' stamps: a colour square whose alpha is a feathered disc, a grey preview of
 * it, the rectangle a stamp covers, and the start point for BrushStroke's spacing walk.
 */
#include "dialogs/BrushMask.h"

#include <algorithm>
#include <cmath>

namespace ornell {

// Compares squared distances against the squared band limits and takes a root only inside the
// band. Example: size 20 and feather 4 give r 10 and a band of 8..12; alpha is 255 at distance 8,
// 127.5 rounded to 128 at 10, and 0 at 12.
void ApplyFeatheredDisc(Bitmap32& bitmap, int size, int feather) {
    const float centreX = static_cast<float>(bitmap.Width()) / 2;
    const float centreY = static_cast<float>(bitmap.Height()) / 2;
    const double r = size / 2.0;
    const double f = feather;
    const double inner = (r - f / 2) * (r - f / 2);
    const double outer = (r + f / 2) * (r + f / 2);
    for (int y = 0; y < bitmap.Height(); ++y) {
        Color32* row = bitmap.ScanLine(y);
        const float ey = static_cast<float>(y) - centreY;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float ex = static_cast<float>(x) - centreX;
            const float v = ex * ex + ey * ey;
            int alpha = 0;
            if (v < inner)
                alpha = 255;
            else if (v < outer) // never with feather 0: then inner = outer
                alpha = Clamp255(static_cast<int>(std::nearbyint(
                    (r - std::sqrt(static_cast<double>(v))) * 2 / f * 127.5 + 127.5)));
            row[x] = SetAlpha(row[x], alpha);
        }
    }
}

Bitmap32 MakeStamp(int size, int feather, Color32 colour) {
    Bitmap32 stamp(2 * size, 2 * size, colour);
    ApplyFeatheredDisc(stamp, size, feather);
    stamp.drawMode = DrawMode::Blend;
    return stamp;
}

// The stamp's blend mode is switched to opaque, so the preview replaces what lies under it rather
// than blending with it.
Bitmap32 BrushPreviewPicture(int size, int feather) {
    Bitmap32 preview = MakeStamp(size, feather, 0);
    for (int y = 0; y < preview.Height(); ++y)
        for (int x = 0; x < preview.Width(); ++x)
            preview.SetPixel(x, y, Gray32(255 - AlphaComponent(preview.Pixel(x, y))));
    preview.drawMode = DrawMode::Opaque;
    return preview;
}

Rect StampRect(const Bitmap32& stamp, int x, int y) {
    const int left = x - stamp.Width() / 2;
    const int top = y - stamp.Height() / 2;
    return {left, top, left + stamp.Width(), top + stamp.Height()};
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The distance starts at 0, so the first stamp of a move comes only once the walk is kSpacing away
// from the press.
void BrushStroke::start(int x, int y) {
    m_current = {x, y};
    m_lastStamp = {x, y};
    m_distance = 0;
    m_drawing = true;
}

} // namespace ornell
