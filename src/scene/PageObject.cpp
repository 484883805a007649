#include "scene/PageObject.h"

#include <QPainter>

namespace ornell {
namespace {

QImage checkerTile() {
    constexpr int cell = 8;
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&tile);
    const QColor grey(0xCC, 0xCC, 0xCC);
    painter.fillRect(cell, 0, cell, cell, grey);
    painter.fillRect(0, cell, cell, cell, grey);
    return tile;
}

} // namespace

PageObject::PageObject()
    : m_tile(checkerTile()) {
    setHitTest(false);
    setDesignFlags(kNoMove | kNoResize | kNoRotate);
}

void PageObject::paintContent(QPainter& painter) const {
    painter.drawTiledPixmap(contentBox(*this), QPixmap::fromImage(m_tile));
}

} // namespace ornell
