/*
 * Draws the outline of a soft-focus drag. showDrag stores the two corners and repaints, endDrag
 * clears them and repaints, and paintOver draws the chosen shape between the corners only while a
 * drag is held.
 */
#include "dialogs/SoftFocusRegion.h"

#include <QPainter>

namespace ornell {

SoftFocusRegion::SoftFocusRegion(PictureView* view)
    : SelectionOverlay(view) {}

void SoftFocusRegion::showDrag(QPointF from, QPointF to) {
    m_drag = std::make_pair(from, to);
    update();
}

void SoftFocusRegion::endDrag() {
    m_drag.reset();
    update();
}

void SoftFocusRegion::paintOver(QPainter& painter) {
    if (!m_drag) return;
    painter.setTransform(pictureTransform());
    // With a black source this raster operation inverts the pixels under the outline, so it shows
    // on light and dark pictures alike; the cosmetic pen keeps it one pixel wide at any zoom.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        SelectionShapePath(m_shape, RectBetween(PixelAt(m_drag->first), PixelAt(m_drag->second))));
}

} // namespace ornell
