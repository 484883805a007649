/*
 * A crop rectangle on the design surface that can be dragged and resized. A press records which
 * edges lie under the pointer, the scene position and the current rectangle. Each move rebuilds
 * the rectangle from that start plus the total mouse offset: it moves the rectangle when no edge
 * was grabbed and resizes the grabbed edges otherwise. setFrameRect then enforces the minimum size
 * and the bounds. Hovering picks a cursor from the same edge test, and cutOutFrame maps a frame in
 * scene units back to picture pixels and copies that region.
 */
#include "scene/CropFrame.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// How far from an edge, in item units, a press or hover still counts as being on that edge.
constexpr double kGripReach = 8;
// Bit flags, so that a corner is two edges at once. The top-left corner is kLeftEdge | kTopEdge =
// 3.
enum : int { kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8 };

} // namespace

CropFrame::CropFrame() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setDesignFlags(kNoSelect);
}

void CropFrame::setBounds(const QRectF& bounds) {
    // Re-applying the current rectangle makes it obey the new bounds at once.
    m_bounds = bounds;
    setFrameRect(frameRect());
}

// The steps run in order: normalise, enforce the minimum size, cap the size at the bounds, then
// clamp the position so the whole rectangle lies inside. With bounds 0,0,100×100 and a 30-wide
// rectangle at x 90, the left edge is clamped to 70. Empty bounds leave the rectangle
// unconstrained apart from the minimum size.
void CropFrame::setFrameRect(const QRectF& rect) {
    QRectF r = rect.normalized();
    r.setWidth(std::max<double>(r.width(), kMinimumSize));
    r.setHeight(std::max<double>(r.height(), kMinimumSize));
    if (!m_bounds.isEmpty()) {
        r.setWidth(std::min(r.width(), m_bounds.width()));
        r.setHeight(std::min(r.height(), m_bounds.height()));
        r.moveLeft(std::clamp(r.left(), m_bounds.left(), m_bounds.right() - r.width()));
        r.moveTop(std::clamp(r.top(), m_bounds.top(), m_bounds.bottom() - r.height()));
    }
    setPos(r.topLeft());
    setSize(static_cast<float>(r.width()), static_cast<float>(r.height()));
}

void CropFrame::paintContent(QPainter& painter) const {
    const QRectF box = contentBox(*this);
    painter.save();
    QPen pen(QColor(0xFF, 0, 0), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the path, so insetting by 1 keeps the whole border inside the
    // box.
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(0xFF, 0, 0), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    for (const QPointF corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        painter.drawRect(QRectF(corner - QPointF(3, 3), QSizeF(6, 6)));
    painter.restore();
}

int CropFrame::edgesAt(const QPointF& local) const {
    const QRectF box = contentBox(*this);
    int edges = 0;
    // Left is tested before right, so in a frame no more than 2 × kGripReach (16) wide, a point
    // near both edges grabs the left one. Top wins over bottom in the same way.
    if (std::abs(local.x() - box.left()) <= kGripReach)
        edges |= kLeftEdge;
    else if (std::abs(local.x() - box.right()) <= kGripReach)
        edges |= kRightEdge;
    if (std::abs(local.y() - box.top()) <= kGripReach)
        edges |= kTopEdge;
    else if (std::abs(local.y() - box.bottom()) <= kGripReach)
        edges |= kBottomEdge;
    return edges;
}

void CropFrame::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The start state is kept for the whole drag. Each move works from it and the total offset
    // rather than adding small steps, so clamping during one move does not carry into the next.
    m_dragEdges = edgesAt(event->pos());
    m_dragStart = event->scenePos();
    m_startRect = frameRect();
    event->accept();
}

void CropFrame::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    const QPointF delta = event->scenePos() - m_dragStart;
    QRectF r = m_startRect;
    // When no edge is grabbed, the whole rectangle moves, and setFrameRect pushes it back inside
    // the bounds.
    if (m_dragEdges == 0) {
        r.translate(delta);
        setFrameRect(r);
        return;
    }
    // Sizing: the moved edges follow the mouse, never closer than the minimum size and
    // never past the bounds.
    const QRectF b = m_bounds.isEmpty() ? QRectF(-1e9, -1e9, 2e9, 2e9) : m_bounds;
    if (m_dragEdges & kLeftEdge)
        r.setLeft(std::clamp(r.left() + delta.x(), b.left(), r.right() - kMinimumSize));
    if (m_dragEdges & kRightEdge)
        r.setRight(std::clamp(r.right() + delta.x(), r.left() + kMinimumSize, b.right()));
    if (m_dragEdges & kTopEdge)
        r.setTop(std::clamp(r.top() + delta.y(), b.top(), r.bottom() - kMinimumSize));
    if (m_dragEdges & kBottomEdge)
        r.setBottom(std::clamp(r.bottom() + delta.y(), r.top() + kMinimumSize, b.bottom()));
    // setFrameRect still runs after resizing, so the minimum-size and bounds rules hold here too.
    setFrameRect(r);
}

void CropFrame::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    m_dragEdges = 0;
    event->accept();
}

void CropFrame::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
    const int edges = edgesAt(event->pos());
    Qt::CursorShape shape = Qt::SizeAllCursor;
    // Corners get diagonal arrows matching their diagonal, single edges get horizontal or vertical
    // arrows, and any other point gets the move cursor.
    if (edges == (kLeftEdge | kTopEdge) || edges == (kRightEdge | kBottomEdge))
        shape = Qt::SizeFDiagCursor;
    else if (edges == (kRightEdge | kTopEdge) || edges == (kLeftEdge | kBottomEdge))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (kLeftEdge | kRightEdge))
        shape = Qt::SizeHorCursor;
    else if (edges & (kTopEdge | kBottomEdge))
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

Bitmap32 cutOutFrame(const Bitmap32& picture, const QRectF& frame, const QPointF& picturePos,
                     double zoom) {
    // A frame with no area, or a zoom that is not positive, returns the picture unchanged.
    if (frame.width() <= 0 || frame.height() <= 0 || zoom <= 0) return picture;
    // Scene coordinates become picture pixels by subtracting the picture's position and dividing
    // by the zoom. With the picture at (10,10), zoom 2 and a 100×60 frame at (30,50), the cut
    // spans columns 10 to 60 and rows 20 to 50, giving 50×30 pixels.
    const double left = (frame.x() - picturePos.x()) / zoom;
    const double top = (frame.y() - picturePos.y()) / zoom;
    const double right = (frame.x() + frame.width() - picturePos.x()) / zoom;
    const double bottom = (frame.y() + frame.height() - picturePos.y()) / zoom;
    Bitmap32 result(static_cast<int>(right - left), static_cast<int>(bottom - top));
    const int firstRow = static_cast<int>(top), firstColumn = static_cast<int>(left);
    for (int i = 0; i < result.Height(); ++i) {
        const int y = i + firstRow;
        // Pixels of the result that fall outside the picture are skipped and keep a new bitmap's
        // starting value. A frame hanging over the picture's edge therefore gives a partly blank
        // result.
        if (y < 0 || y >= picture.Height()) continue;
        for (int x = 0; x < result.Width(); ++x) {
            const int column = x + firstColumn;
            if (column >= 0 && column < picture.Width())
                result.SetPixel(x, i, picture.Pixel(column, y));
        }
    }
    return result;
}

} // namespace ornell
