/*
 * Implements the behaviour shared by grids whose subclasses supply count() and drawItem(): the
 * layout is worked out again from the present width and item count on each call, so cell
 * rectangles, hit tests and the height for a width use the same layout. Mouse moves set the
 * hovered index and its tool tip, a left press goes through select(), and itemsChanged() is to be
 * called after the item count changes.
 */
#include "collagewindows/PickerGrid.h"

#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace ornell {

namespace {

constexpr Color32 kFrameColor = 0xFF7F7F7F;
// The highlights reach two pixels past the last row's cells.
constexpr int kOutlineRoom = 2;
constexpr Color32 kHoverColor = 0xFF0000FF;
constexpr Color32 kChosenColor = 0xFFFFA500;

void outline(QPainter& painter, const QRect& cell, Color32 color, int width) {
    painter.setPen(QPen(ToQColor(color), width));
    painter.setBrush(Qt::NoBrush);
    // A stroked rectangle is one pixel larger to the right and bottom than the cell, so the
    // first row and column keep their outline inside the control.
    painter.drawRect(cell);
}

} // namespace

PickerGrid::PickerGrid(int cell, int gap, int preferredWidth, QWidget* parent)
    : QWidget(parent)
    , m_cell(cell)
    , m_gap(gap)
    , m_preferredWidth(preferredWidth) {
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PickerGrid::select(int index) {
    if (index >= 0 && index < count()) {
        // Choosing the chosen item again returns before the repaint and the signal, whereas
        // clearing emits -1 every time.
        if (index == m_chosen) return;
        m_chosen = index;
    } else {
        m_chosen = -1;
        index = -1;
    }
    update();
    emit selected(index);
}

GridLayout PickerGrid::layout() const {
    return LayOutGrid(count(), width(), m_cell, m_gap);
}

QRect PickerGrid::cellRect(int index) const {
    // Past the item count, or where GridCell gives an empty cell, the result is an empty QRect.
    if (index >= count()) return {};
    const Rect cell = GridCell(layout(), index, m_cell, m_gap);
    if (cell.IsEmpty()) return {};
    return QRect(cell.left, cell.top, cell.Width(), cell.Height());
}

QSize PickerGrid::sizeHint() const {
    return {m_preferredWidth, heightForWidth(m_preferredWidth)};
}

QSize PickerGrid::minimumSizeHint() const {
    // A layout cannot shrink the grid below its preferred width and the height of every row at
    // that width.
    return sizeHint();
}

int PickerGrid::heightForWidth(int width) const {
    const int height = LayOutGrid(count(), width, m_cell, m_gap).height;
    return height > 0 ? height + kOutlineRoom : 0;
}

void PickerGrid::itemsChanged() {
    // Indices past a shrunken count are dropped without announcing it; updateGeometry() asks the
    // layout again because the height for a width depends on the count.
    if (m_chosen >= count()) m_chosen = -1;
    if (m_hover >= count()) m_hover = -1;
    updateGeometry();
    update();
}

void PickerGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int items = count();
    for (int i = 0; i < items; ++i) {
        const QRect cell = cellRect(i);
        // The first item that has no place ends the painting, the highlights included.
        if (cell.isEmpty()) return;
        drawItem(painter, i, cell);
        outline(painter, cell, kFrameColor, 1);
    }
    if (m_hover >= 0) outline(painter, cellRect(m_hover), kHoverColor, 2);
    if (m_chosen >= 0) outline(painter, cellRect(m_chosen), kChosenColor, 2);
}

int PickerGrid::itemAt(const QPoint& point) const {
    return GridItemAt(layout(), count(), point.x(), point.y(), m_cell, m_gap);
}

void PickerGrid::setHover(int index) {
    // Moves within one cell skip the cursor, tool tip and repaint.
    if (index == m_hover) return;
    m_hover = index;
    if (index >= 0) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(itemHint(index));
    } else {
        unsetCursor();
        setToolTip({});
    }
    update();
}

void PickerGrid::mouseMoveEvent(QMouseEvent* event) {
    // Hover follows the pointer only while no button is held.
    if (event->buttons() == Qt::NoButton) setHover(itemAt(event->position().toPoint()));
}

void PickerGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = itemAt(event->position().toPoint());
    if (index >= 0) select(index);
}

void PickerGrid::leaveEvent(QEvent*) {
    setHover(-1);
}

} // namespace ornell
