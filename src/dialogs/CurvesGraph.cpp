/*
 * Draws the histogram, grid, curve and points of the channel shown by the shared CurvesEditing,
 * and turns pointer and key events into calls on it; CurvesEditing holds all the curve state.
 * levelAlong maps widget positions to levels and positionOf maps levels back. The fixed 262-pixel
 * size leaves 255 pixels between the margins, so each level gets one pixel. A pointer drag emits
 * changed as it goes and edited on release. Key moves and removals emit edited at once, and
 * levelsShown reports levels for the readout.
 */
#include "dialogs/CurvesGraph.h"

#include "dialogs/CurvesEditing.h"
#include "dialogs/HistogramView.h"
#include "raster/Rounding.h"
#include "shell/Lang.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace ornell {
namespace {

constexpr int kPointRadius = 3;
const QColor kBarColour(0xBF, 0xBF, 0xBF);
const QColor kGridColour(0x7F, 0x7F, 0x7F);

// Levels 0..255 span the pixels between the margins, the first and the last included.
int levelSpan(int length) {
    // The minimum of 1 keeps a widget no wider than its margins from dividing by zero. At the
    // fixed size, 262 - 6 - 1 = 255.
    return std::max(length - 2 * CurvesGraph::kMargin - 1, 1);
}

int levelAlong(int position, int length) {
    // Position 3 maps to level 0, 131 to 128 and 258 to 255; positions inside the margins clamp to
    // the ends.
    return std::clamp(
        RoundToInt(static_cast<double>(position - CurvesGraph::kMargin) / levelSpan(length) * 255),
        0, 255);
}

} // namespace

CurvesGraph::CurvesGraph(CurvesEditing& editing, QWidget* parent)
    : QWidget(parent)
    , m_editing(editing)
    , m_histogram(Bitmap32()) {
    // The fixed size keeps the mapping at exactly one pixel per level.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves without a button held, so the cursor and the level readout follow
    // the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAccessibleName(lang(TextKey::STR_CURVE_GRAPH));
    setAccessibleDescription(lang(TextKey::STR_CURVE_GRAPH_KEYS));
}

void CurvesGraph::setPicture(const Bitmap32& picture) {
    m_histogram = Histogram(picture);
    update();
}

QSize CurvesGraph::sizeHint() const {
    return {256 + 2 * kMargin, 256 + 2 * kMargin};
}

QRect CurvesGraph::levelsArea() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

QPoint CurvesGraph::levelsAt(QPoint position) const {
    // The y axis is flipped so that output level 255 sits at the top.
    return {levelAlong(position.x(), width()), 255 - levelAlong(position.y(), height())};
}

QPoint CurvesGraph::positionOf(QPoint levels) const {
    // For example, levels (0, 255) map to the pixel (3, 3).
    return {kMargin + RoundToInt(levels.x() * levelSpan(width()) / 255.0),
            kMargin + RoundToInt((255 - levels.y()) * levelSpan(height()) / 255.0)};
}

void CurvesGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect area = levelsArea();
    // The histogram counts are indexed by the same channel number (0..3) as the curves.
    HistogramView::draw(painter, area, m_histogram.counts[m_editing.channel()],
                        m_editing.logarithmicHistogram() ? HistogramScale::Logarithmic
                                                         : HistogramScale::Linear,
                        kBarColour);
    painter.setPen(kGridColour);
    for (int i = 1; i <= 3; ++i) {
        // The area is 256 pixels wide, so the grid lines fall 64, 128 and 192 pixels in from its
        // edges.
        const int x = area.left() + i * area.width() / 4, y = area.top() + i * area.height() / 4;
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.drawLine(area.left(), y, area.right(), y);
    }
    // Shrinking the rect by one keeps the 1-pixel outline's right and bottom edges inside the
    // area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    const CurveChannel& channel = m_editing.shownChannel();
    QPolygonF curve;
    for (int i = 0; i < 256; ++i) curve << positionOf({i, channel.curve[i]});
    // Antialiasing is turned on only after the grid, so the grid stays sharp and only the curve
    // and points are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(curve);
    if (!m_editing.shownChannelSmooth()) return;
    painter.setBrush(Qt::black);
    for (const CurvePoint& point : channel.points)
        if (point.x != -1)
            painter.drawEllipse(positionOf({point.x, point.y}), kPointRadius, kPointRadius);
    const int selected = m_editing.selectedPoint();
    // The ring marks the keyboard's point only while the graph has focus, and only if its slot
    // still holds a point.
    if (hasFocus() && selected != -1 && channel.points[selected].x != -1) {
        const CurvePoint point = channel.points[selected];
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawEllipse(positionOf({point.x, point.y}), 2 * kPointRadius, 2 * kPointRadius);
    }
}

void CurvesGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint levels = levelsAt(event->position().toPoint());
    m_editing.press(levels.x(), levels.y());
    update();
    // A press emits only changed; handing over the result waits for edited on release.
    emit changed();
    emit levelsShown(levels.x(), levels.y());
}

void CurvesGraph::mouseMoveEvent(QMouseEvent* event) {
    const QPoint levels = levelsAt(event->position().toPoint());
    if (m_editing.dragging()) {
        m_editing.drag(levels.x(), levels.y());
        update();
        emit changed();
    } else {
        updatePointer(levels.x());
    }
    emit levelsShown(levels.x(), levels.y());
}

void CurvesGraph::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no drag under way, such as one after a press that began outside the graph, is
    // ignored.
    if (event->button() != Qt::LeftButton || !m_editing.dragging()) return;
    m_editing.release();
    // The cursor is set for the spot the pointer now sits on, since the points have changed.
    updatePointer(levelsAt(event->position().toPoint()).x());
    update();
    emit edited();
}

void CurvesGraph::updatePointer(int x) {
    setCursor(m_editing.wouldTakePoint(x) ? Qt::SizeAllCursor : Qt::CrossCursor);
}

void CurvesGraph::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dlevel = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dlevel = 1;
        break;
    case Qt::Key_Down:
        dlevel = -1;
        break;
    case Qt::Key_PageUp:
        dlevel = 16;
        break;
    case Qt::Key_PageDown:
        dlevel = -16;
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (m_editing.removeSelectedPoint()) {
            update();
            emit edited();
            showSelectedPoint();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys are ignored during a drag so they do not fight the pointer.
    if (m_editing.dragging()) return;
    // A point edited with the pointer is no longer chosen: the keys start on the first one.
    if (m_editing.selectedPoint() == -1) {
        // With no point chosen, the first key press only selects the first point and does not move
        // it.
        if (m_editing.selectAdjacentPoint(true)) showSelectedPoint();
    } else if (m_editing.moveSelectedPoint(dx, dlevel)) {
        emit edited();
        showSelectedPoint();
    }
    update();
}

void CurvesGraph::showSelectedPoint() {
    const int selected = m_editing.selectedPoint();
    if (selected == -1) return;
    const CurvePoint point = m_editing.shownChannel().points[selected];
    emit levelsShown(point.x, point.y);
}

void CurvesGraph::focusInEvent(QFocusEvent* event) {
    // Coming in with Tab starts on the first point, with Shift+Tab on the last, so that Tab
    // always walks every point before it leaves.
    const bool forward = event->reason() == Qt::TabFocusReason;
    // Focus gained any other way, such as by a click, keeps the current selection.
    if (forward || event->reason() == Qt::BacktabFocusReason) {
        m_editing.clearSelectedPoint();
        if (m_editing.selectAdjacentPoint(forward)) showSelectedPoint();
    }
    QWidget::focusInEvent(event);
    update();
}

void CurvesGraph::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

bool CurvesGraph::focusNextPrevChild(bool next) {
    // Past the last or first point, selectAdjacentPoint fails and the base class moves focus out
    // of the graph.
    if (hasFocus() && m_editing.selectAdjacentPoint(next)) {
        update();
        showSelectedPoint();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace ornell
