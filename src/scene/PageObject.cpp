/*
 * Builds the page backdrop once from a checkerboard tile and tiles it over the content box on each
 * paint.
 */
#include "scene/PageObject.h"

#include "scene/Checkerboard.h"

#include <QPainter>

namespace ornell {

PageObject::PageObject()
    : m_tile(checkerboardTile()) {
    setHitTest(false);
    setDesignFlags(kNoMove | kNoResize | kNoRotate);
}

void PageObject::paintContent(QPainter& painter) const {
    painter.drawTiledPixmap(contentBox(*this), QPixmap::fromImage(m_tile));
}

} // namespace ornell
