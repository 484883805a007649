/*
 * Builds a 16×16 opaque tile of four 8-pixel cells, white and light grey, with grey at the top
 * right and bottom left. Repeating the tile gives the checkerboard pattern.
 */
#include "scene/Checkerboard.h"

#include <QPainter>

namespace ornell {

QImage checkerboardTile() {
    constexpr int cell = 8;
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&tile);
    const QColor grey(0xCC, 0xCC, 0xCC);
    painter.fillRect(cell, 0, cell, cell, grey);
    painter.fillRect(0, cell, cell, cell, grey);
    return tile;
}

} // namespace ornell
