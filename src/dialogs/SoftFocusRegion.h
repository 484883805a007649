#pragma once

#include "dialogs/SelectionOverlay.h"
#include "dialogs/SelectionShapes.h"

#include <QPointF>
#include <optional>

namespace ornell {

// The outline of the region being dragged on the soft-focus tool's picture, drawn over the
// view in inverted colours until the drag ends.
class SoftFocusRegion : public SelectionOverlay {
public:
    explicit SoftFocusRegion(PictureView* view);

    void setShape(SelectionShape shape) { m_shape = shape; }
    // The drag from `from` to `to` in picture coordinates; none hides the outline.
    void showDrag(QPointF from, QPointF to);
    void endDrag();

protected:
    void paintOver(QPainter& painter) override;

private:
    SelectionShape m_shape = SelectionShape::Ellipse;
    std::optional<std::pair<QPointF, QPointF>> m_drag;
};

} // namespace ornell
