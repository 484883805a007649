#include "dialogs/ShapeSelection.h"

#include <algorithm>

namespace ornell {
namespace {

// Widens [first, last) to one pixel inside [0, extent) where it is empty.
void GrowToOnePixel(int& first, int& last, int extent) {
    if (last > first || extent <= 0) return;
    if (last < extent)
        ++last;
    else
        --first;
}

} // namespace

ShapeSelection::ShapeSelection(const Bitmap32& picture, SelectionShape shape)
    : Selection(picture)
    , m_shape(shape)
    , m_box{picture.Width() / 3, picture.Height() / 3, 2 * picture.Width() / 3,
            2 * picture.Height() / 3} {
    drawShape();
}

void ShapeSelection::moveBoxTo(const Rect& proposed) {
    const int width = clean().Width();
    const int height = clean().Height();
    Rect box = RectBetween({proposed.left, proposed.top}, {proposed.right, proposed.bottom});
    const int oldWidth = m_box.Width();
    const int oldHeight = m_box.Height();
    if (box.Width() != oldWidth || box.Height() != oldHeight) {
        // A resize stops at the picture's edges: keeping the old size there would move the
        // edge the user holds, and a box that started empty could never grow.
        box = {std::clamp(box.left, 0, width), std::clamp(box.top, 0, height),
               std::clamp(box.right, 0, width), std::clamp(box.bottom, 0, height)};
        GrowToOnePixel(box.left, box.right, width);
        GrowToOnePixel(box.top, box.bottom, height);
    } else {
        if (box.left < 0) {
            box.left = 0;
            box.right = oldWidth;
        }
        if (box.top < 0) {
            box.top = 0;
            box.bottom = oldHeight;
        }
        if (box.right > width) {
            box.right = width;
            box.left = width - oldWidth;
        }
        if (box.bottom > height) {
            box.bottom = height;
            box.top = height - oldHeight;
        }
    }
    m_box = box;
    drawShape();
}

QPainterPath ShapeSelection::outline() const {
    return SelectionShapePath(m_shape, m_box);
}

void ShapeSelection::drawShape() {
    Bitmap32& mask = maskToDraw();
    mask.Clear(0xFF000000u);
    FillSelectionShape(mask, m_shape, m_box, 0xFFFFFFFFu);
}

} // namespace ornell
