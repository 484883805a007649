#pragma once

#include "dialogs/Selection.h"
#include "dialogs/SelectionShapes.h"

namespace ornell {

// A selection of one shape inscribed in a box that the user moves and resizes. It starts over
// the middle third of the picture and always stays inside it.
class ShapeSelection : public Selection {
public:
    ShapeSelection(const Bitmap32& picture, SelectionShape shape);

    SelectionShape shape() const { return m_shape; }
    const Rect& box() const { return m_box; }
    // The user proposes a new box (picture pixels; corners in any order). A moved box (same
    // size) that passes an edge of the picture is pushed back inside at its size; a resized
    // one is cut at the edges and keeps at least one pixel each way.
    void moveBoxTo(const Rect& proposed);

    QPainterPath outline() const override;

protected:
    Rect cropBox() const override { return m_box; }

private:
    void drawShape();

    SelectionShape m_shape;
    Rect m_box;
};

} // namespace ornell
