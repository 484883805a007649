/*
 * Turns the view's strokes into edits of one selection and paints its outline, frame and handles
 * over the picture. A lasso receives each stroke's pixel through press, drag and release. A shape
 * selection decides at the press which frame edges the drag moves. It then moves them by the
 * pointer's shift from the press, applied to the box as it was at the press. Each change emits
 * changed so the owner composes again, update repaints the overlay, and a timer steps the ants'
 * dash phase.
 */
#include "dialogs/SelectionTool.h"

#include "dialogs/LassoSelection.h"
#include "dialogs/PictureView.h"
#include "dialogs/ShapeSelection.h"
#include "raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace ornell {
namespace {

// Milliseconds per step. With 8 phases, a dash moves through one dash-and-gap period of 8 pixels
// in 8 ticks, 960 ms.
constexpr int kAntsInterval = 120;
constexpr int kAntsPhases = 8;
// Half the side of a frame grip, and how far from its centre a press still takes it.
constexpr double kGripHalf = 3;
// Both are in view pixels, so grips keep their size and reach at any zoom.
constexpr double kGripReach = 5;

} // namespace

SelectionTool::SelectionTool(PictureView* view, std::unique_ptr<Selection> selection)
    : SelectionOverlay(view)
    , m_selection(std::move(selection))
    , m_antsTimer(new QTimer(this)) {
    m_antsTimer->setInterval(kAntsInterval);
    connect(m_antsTimer, &QTimer::timeout, this, &SelectionTool::march);
    connect(view, &PictureView::strokeStarted, this,
            [this](QPointF point, double) { startStroke(point); });
    connect(view, &PictureView::strokeMoved, this,
            [this](QPointF point, double) { moveStroke(point); });
    connect(view, &PictureView::strokeEnded, this, &SelectionTool::endStroke);
    // Zooming moves the outline in view coordinates, so the overlay repaints.
    connect(view, &PictureView::zoomChanged, this, qOverload<>(&QWidget::update));
    // A lasso marches from its first point on.
    if (!lassoSelection()) m_antsTimer->start();
}

ShapeSelection* SelectionTool::shapeSelection() const {
    // Null when the selection is of another type.
    return dynamic_cast<ShapeSelection*>(m_selection.get());
}

LassoSelection* SelectionTool::lassoSelection() const {
    return dynamic_cast<LassoSelection*>(m_selection.get());
}

bool SelectionTool::antsMarching() const {
    return m_antsTimer->isActive();
}

void SelectionTool::march() {
    // Counts down 8, 7, …, 1 and wraps back to 8; the dash offset follows this phase.
    m_phase = m_phase == 1 ? kAntsPhases : m_phase - 1;
    update();
}

// A press on a lasso may add its first point, and the ants start once it has one. For a shape, the
// press only records which grip was taken and the box at that moment. It returns without changed
// because nothing has moved yet.
void SelectionTool::startStroke(QPointF picturePoint) {
    m_strokeStart = picturePoint;
    m_strokePoint = picturePoint;
    if (LassoSelection* lasso = lassoSelection()) {
        lasso->press(PixelAt(picturePoint));
        if (!lasso->points().empty()) m_antsTimer->start();
    } else if (ShapeSelection* shape = shapeSelection()) {
        // Grips are found in view coordinates, so their reach does not change with zoom.
        m_frameDrag = frameDragAt(view()->pictureToView(picturePoint));
        m_boxAtStart = shape->box();
        return;
    }
    emit changed();
    update();
}

// The box is always rebuilt from the box at the press plus the whole shift, not step by step, so
// rounding does not build up. A shift of 2.6 moves a taken left edge at 10 to 13.
void SelectionTool::moveStroke(QPointF picturePoint) {
    m_strokePoint = picturePoint;
    if (LassoSelection* lasso = lassoSelection()) {
        lasso->drag(PixelAt(picturePoint));
    } else if (ShapeSelection* shape = shapeSelection()) {
        // A press away from the frame moves nothing and emits nothing.
        if (!m_frameDrag.any()) return;
        const QPointF shift = picturePoint - m_strokeStart;
        const auto moved = [](int edge, bool moves, double by) {
            return moves ? RoundToInt(edge + by) : edge;
        };
        // The edges are passed without reordering, so a left edge dragged past the right one
        // reaches moveBoxTo as it is.
        shape->moveBoxTo({moved(m_boxAtStart.left, m_frameDrag.left, shift.x()),
                          moved(m_boxAtStart.top, m_frameDrag.top, shift.y()),
                          moved(m_boxAtStart.right, m_frameDrag.right, shift.x()),
                          moved(m_boxAtStart.bottom, m_frameDrag.bottom, shift.y())});
    }
    emit changed();
    update();
}

void SelectionTool::endStroke() {
    if (LassoSelection* lasso = lassoSelection()) {
        // The lasso takes the last pixel the stroke reached.
        lasso->release(PixelAt(m_strokePoint));
        emit changed();
    }
    // The frame drag ends for every kind.
    m_frameDrag = {};
    update();
}

// Called only with a shape selection. A point near the left or right edge, and near the top,
// bottom or middle height, takes a corner or side grip. Otherwise, near the top or bottom and the
// middle width takes that side. Otherwise, anywhere inside the frame moves it. When a frame is so
// small that both edges are near, left and top win. With a frame from x 100 to 200, a press at x
// 103 on the middle height takes only the left edge.
SelectionTool::FrameDrag SelectionTool::frameDragAt(QPointF viewPoint) const {
    const ShapeSelection* shape = shapeSelection();
    const Rect& box = shape->box();
    const QRectF frame =
        pictureTransform().mapRect(QRectF(box.left, box.top, box.Width(), box.Height()));
    const auto near = [&](double a, double b) { return std::abs(a - b) <= kGripReach; };
    const bool nearLeft = near(viewPoint.x(), frame.left());
    const bool nearRight = near(viewPoint.x(), frame.right());
    const bool nearTop = near(viewPoint.y(), frame.top());
    const bool nearBottom = near(viewPoint.y(), frame.bottom());
    const bool nearMiddleX = near(viewPoint.x(), frame.center().x());
    const bool nearMiddleY = near(viewPoint.y(), frame.center().y());
    FrameDrag drag;
    // Corner grips, then the grips in the middle of each side.
    if ((nearLeft || nearRight) && (nearTop || nearBottom || nearMiddleY)) {
        drag.left = nearLeft;
        drag.right = nearRight && !nearLeft;
        drag.top = nearTop;
        drag.bottom = nearBottom && !nearTop;
    } else if ((nearTop || nearBottom) && nearMiddleX) {
        drag.top = nearTop;
        drag.bottom = nearBottom && !nearTop;
    } else if (frame.contains(viewPoint)) {
        // All four edges move together, so the box moves without changing size.
        drag = {true, true, true, true};
    }
    return drag;
}

bool SelectionTool::eventFilter(QObject* watched, QEvent* event) {
    // Only hover moves with no button pressed change the lasso pointer; drags are left to the
    // view's strokes.
    if (watched == view()->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton) showLassoPointer(move->position());
    }
    return SelectionOverlay::eventFilter(watched, event);
}

// The pointer shape tells which lasso part is under it: the start point, an anchor, or a free
// point or edge. Anything else shows the arrow.
void SelectionTool::showLassoPointer(QPointF viewPoint) {
    const LassoSelection* lasso = lassoSelection();
    if (!lasso) return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (lasso->under(PixelAt(view()->viewToPicture(viewPoint)))) {
    case LassoSelection::Under::StartPoint:
        shape = Qt::PointingHandCursor;
        break;
    case LassoSelection::Under::Anchor:
        shape = Qt::SizeAllCursor;
        break;
    case LassoSelection::Under::FreePoint:
    case LassoSelection::Under::Edge:
        shape = Qt::CrossCursor;
        break;
    case LassoSelection::Under::Nothing:
        break;
    }
    view()->viewport()->setCursor(shape);
}

void SelectionTool::paintOver(QPainter& painter) {
    const QTransform transform = pictureTransform();
    // The outline is mapped into view coordinates, where the cosmetic pen draws one pixel wide at
    // any zoom.
    const QPainterPath outline = transform.map(m_selection->outline());
    // Ants: white under black dashes that move one pixel a tick.
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawPath(outline);
    pen.setColor(Qt::black);
    pen.setDashPattern({4, 4});
    // The offset runs 1 to 8, one whole dash-and-gap period.
    pen.setDashOffset(m_phase);
    painter.setPen(pen);
    painter.drawPath(outline);

    // The 3 by 3 grid of left, centre and right by top, centre and bottom, minus the centre, gives
    // 8 grips.
    if (const ShapeSelection* shape = shapeSelection()) {
        const Rect& box = shape->box();
        const QRectF frame =
            transform.mapRect(QRectF(box.left, box.top, box.Width(), box.Height()));
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        for (const double x : {frame.left(), frame.center().x(), frame.right()})
            for (const double y : {frame.top(), frame.center().y(), frame.bottom()})
                if (x != frame.center().x() || y != frame.center().y())
                    painter.drawRect(
                        QRectF(x - kGripHalf, y - kGripHalf, 2 * kGripHalf, 2 * kGripHalf));
    } else if (const LassoSelection* lasso = lassoSelection()) {
        const double r = LassoSelection::kHandleRadius;
        painter.setPen(Qt::NoPen);
        const auto handle = [&](const LassoPoint& p, QColor colour) {
            painter.setBrush(colour);
            // Each handle is centred on its pixel, hence the half-pixel shift, and r is in view
            // pixels because the point is mapped first.
            painter.drawEllipse(transform.map(QPointF(p.x + 0.5, p.y + 0.5)), r, r);
        };
        // An open lasso shows only its first point, in red; a closed one shows each anchor point
        // in white.
        if (!lasso->closed()) {
            if (!lasso->points().empty()) handle(lasso->points().front(), Qt::red);
        } else {
            for (const LassoPoint& p : lasso->points())
                if (p.anchor) handle(p, Qt::white);
        }
    }
}

} // namespace ornell
