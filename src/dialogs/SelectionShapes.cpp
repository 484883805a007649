/*
 * Gives the selection shapes two forms built from one box: pixels filled into a bitmap, and an
 * outline path in picture coordinates.
 */
#include "dialogs/SelectionShapes.h"

#include "raster/Shapes.h"

#include <algorithm>

namespace ornell {

// (5, 8) and (2, 3) give left 2, top 3, right 5, bottom 8.
Rect RectBetween(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void FillSelectionShape(Bitmap32& bitmap, SelectionShape shape, const Rect& box, Color32 colour) {
    if (box.IsEmpty()) return;
    // Alpha is cleared, as the header states.
    const Color32 paint = colour & 0x00FFFFFFu;
    switch (shape) {
    case SelectionShape::Rectangle:
        bitmap.FillRect(box, paint);
        return;
    case SelectionShape::Ellipse:
        FillEllipse(bitmap, box.left, box.top, box.right, box.bottom, paint);
        return;
    // Four corner ellipses of cw by ch and two rectangles cover the box with rounded corners. One
    // rectangle is inset by half a corner horizontally, the other vertically. For a 100 by 30 box,
    // cw is 45 and ch is 30: the tall rectangle spans x from left+22 to right-22, and the wide one
    // spans top+15 to bottom-15, so it is empty.
    case SelectionShape::RoundRectangle: {
        const int cw = std::min(kRoundCorner, box.Width());
        const int ch = std::min(kRoundCorner, box.Height());
        FillEllipse(bitmap, box.left, box.top, box.left + cw, box.top + ch, paint);
        FillEllipse(bitmap, box.right - cw, box.top, box.right, box.top + ch, paint);
        FillEllipse(bitmap, box.left, box.bottom - ch, box.left + cw, box.bottom, paint);
        FillEllipse(bitmap, box.right - cw, box.bottom - ch, box.right, box.bottom, paint);
        bitmap.FillRect({box.left + cw / 2, box.top, box.right - cw / 2, box.bottom}, paint);
        bitmap.FillRect({box.left, box.top + ch / 2, box.right, box.bottom - ch / 2}, paint);
        return;
    }
    }
}

QPainterPath SelectionShapePath(SelectionShape shape, const Rect& box) {
    QPainterPath path;
    const QRectF r(box.left, box.top, box.Width(), box.Height());
    switch (shape) {
    case SelectionShape::Rectangle:
        path.addRect(r);
        break;
    case SelectionShape::Ellipse:
        path.addEllipse(r);
        break;
    case SelectionShape::RoundRectangle:
        // The radii are half the corner size, matching the corner ellipses the fill uses for the
        // same box.
        path.addRoundedRect(r, std::min<double>(kRoundCorner, box.Width()) / 2,
                            std::min<double>(kRoundCorner, box.Height()) / 2);
        break;
    }
    return path;
}

} // namespace ornell
