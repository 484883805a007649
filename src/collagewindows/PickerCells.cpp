/*
 * Draws a fixed-size page of eight cells with outlines and hover and chosen highlights, tracks the
 * pointer and reports presses. paintEvent() lets paintCells(), which subclasses may replace, draw
 * the content first, then strokes the white outlines and the two highlights over it; m_hover comes
 * from mouse moves and m_chosen only from setChosenCell().
 */
#include "collagewindows/PickerCells.h"

#include <QMouseEvent>
#include <QPainter>

namespace ornell {

namespace {

const QColor kHoverColor = QColor::fromRgba(0xFF0000FF);
const QColor kChosenColor = QColor::fromRgba(0xFFFFA500);

} // namespace

PickerCells::PickerCells(QWidget* parent)
    : QWidget(parent) {
    // The page is 2 × 60 + 4 = 124 by 4 × 60 + 3 × 4 = 252 pixels and does not resize.
    setFixedSize(sizeHint());
    setMouseTracking(true);
}

QSize PickerCells::sizeHint() const {
    return {kLayout.width, kLayout.height};
}

void PickerCells::setThumbnails(std::vector<QImage> thumbnails) {
    m_thumbnails = std::move(thumbnails);
    update();
}

const QImage& PickerCells::thumbnail(int cell) const {
    static const QImage none;
    return cell >= 0 && cell < thumbnailCount() ? m_thumbnails[static_cast<std::size_t>(cell)]
                                                : none;
}

void PickerCells::setChosenCell(int cell) {
    m_chosen = cell;
    update();
}

QRect PickerCells::cellRect(int cell) const {
    const Rect r = GridCell(kLayout, cell, kCell, kGap);
    return {r.left, r.top, r.Width(), r.Height()};
}

int PickerCells::cellAt(QPoint point) const {
    return GridItemAt(kLayout, kPerPage, point.x(), point.y(), kCell, kGap);
}

void PickerCells::paintCells(QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < thumbnailCount(); ++cell) {
        const QImage& image = thumbnail(cell);
        if (image.isNull()) continue;
        const QRect box = cellRect(cell);
        // QRect::center() rounds down (29 for a 60-pixel cell at 0), so 1 is added: a
        // 40-pixel-wide image then lands at 10..49.
        painter.drawImage(box.center() - QPoint(image.width(), image.height()) / 2 + QPoint(1, 1),
                          image);
    }
}

void PickerCells::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCells(painter);
    painter.setPen(QPen(Qt::white, 1));
    for (int cell = 0; cell < kPerPage; ++cell)
        painter.drawRect(cellRect(cell).adjusted(0, 0, -1, -1));
    const auto highlight = [&](int cell, const QColor& colour) {
        if (cell < 0) return;
        painter.setPen(QPen(colour, 2));
        painter.drawRect(cellRect(cell).adjusted(1, 1, -1, -1));
    };
    highlight(m_hover, kHoverColor);
    // Drawn last, the chosen highlight covers the hover one when both are on the same cell.
    highlight(m_chosen, kChosenColor);
}

void PickerCells::mouseMoveEvent(QMouseEvent* event) {
    m_hover = cellAt(event->position().toPoint());
    setCursor(m_hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PickerCells::leaveEvent(QEvent*) {
    m_hover = -1;
    update();
}

void PickerCells::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0 && cell != m_chosen) emit cellPressed(cell);
}

} // namespace ornell
