/*
 * Draws the pattern designer's canvas inside a margin of ground and passes the left button's
 * presses, moves and releases to the designer in canvas coordinates. Every view point is offset by
 * kMargin: toCanvas floors it and subtracts the margin, and toView adds it back. Each press, move
 * and release first updates the designer, then repaints, then emits the matching signal, so
 * listeners see the designer's new state. paintEvent reads the canvas, the handles and the band
 * from the designer on every repaint and keeps none of them.
 */
#include "collagewindows/PatternDesignerView.h"

#include "collage/PatternDesigner.h"
#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ornell {

namespace {

const QColor kHandleLineColor = QColor::fromRgba(0xFF0000FF);
const QColor kSelectedHandleColor = QColor::fromRgba(0xFFFF0000);

QPoint ToQPoint(Point p) {
    return {p.x, p.y};
}

} // namespace

PatternDesignerView::PatternDesignerView(PatternDesigner& designer, QWidget* parent)
    : QWidget(parent)
    , m_designer(designer) {
    setMouseTracking(true);
    setAccessibleName("Design canvas");
    // Sized here so the view has the canvas's size before it is first shown.
    fitCanvas();
}

void PatternDesignerView::fitCanvas() {
    // Example: a 400×300 canvas with kMargin 10 gives a 420×320 widget; this has to be called
    // again whenever the designer's canvas size changes.
    setFixedSize(m_designer.CanvasWidth() + 2 * kMargin, m_designer.CanvasHeight() + 2 * kMargin);
    update();
}

Point PatternDesignerView::toCanvas(QPointF viewPoint) const {
    // Flooring rather than truncating keeps points left of or above the canvas negative: view x
    // 9.5 gives 9 - 10 = -1, not 0.
    return {static_cast<int>(std::floor(viewPoint.x())) - kMargin,
            static_cast<int>(std::floor(viewPoint.y())) - kMargin};
}

QPoint PatternDesignerView::toView(Point canvasPoint) const {
    return {canvasPoint.x + kMargin, canvasPoint.y + kMargin};
}

void PatternDesignerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(kGroundColor));
    const QRect canvas(kMargin, kMargin, m_designer.CanvasWidth(), m_designer.CanvasHeight());
    painter.setPen(Qt::black);
    // The adjustment puts the one-pixel frame just outside the canvas instead of over its first
    // row and column.
    painter.drawRect(canvas.adjusted(-1, -1, 0, 0));
    painter.drawImage(canvas.topLeft(), ConstImageView(m_designer.Canvas()));
    paintHandles(painter);
    paintBand(painter);
}

void PatternDesignerView::paintHandles(QPainter& painter) const {
    const std::vector<Point> handles = m_designer.Handles();
    if (handles.empty()) return;
    QPolygon outline;
    for (const Point& h : handles) outline << toView(h);
    painter.setPen(QPen(kHandleLineColor, 2));
    painter.setBrush(Qt::NoBrush);
    // drawPolygon closes the outline, so the last handle is joined back to the first.
    painter.drawPolygon(outline);
    const int reach = PatternDesigner::kHandleReach;
    const auto square = [&](Point h, const QColor& outlineColor) {
        painter.setPen(QPen(outlineColor, 1));
        painter.setBrush(Qt::white);
        // Each square is centred on its handle with sides of 2 * reach; with reach 4 the square
        // starts at h - (4, 4) and is 8×8.
        painter.drawRect(QRect(toView(h) - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
    };
    for (const Point& h : handles) square(h, kHandleLineColor);
    // The selected handle is drawn a second time, on top of its blue square, with the red outline.
    if (const auto selected = m_designer.SelectedHandlePosition())
        square(*selected, kSelectedHandleColor);
}

void PatternDesignerView::paintBand(QPainter& painter) const {
    // The band exists only while a new shape is being dragged out.
    if (m_designer.Drag() != DesignerDrag::NewShape) return;
    const BandOutline band = BandPreview(m_designer.Band());
    if (band.polygon.empty()) return;
    QPolygon outline;
    for (const Point& p : band.polygon) outline << toView(p);
    // Inverting what lies under it keeps the band visible on every colour.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);
    // An elliptic band also draws the ellipse inside the polygon's bounding box.
    if (band.ellipse) painter.drawEllipse(outline.boundingRect());
}

void PatternDesignerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Point at = toCanvas(event->position());
    m_designer.Press(at);
    update();
    emit pressed(ToQPoint(at));
}

void PatternDesignerView::mouseMoveEvent(QMouseEvent* event) {
    const Point at = toCanvas(event->position());
    // While the designer holds a press, moves drive the drag; otherwise they only set the cursor
    // for what lies under the pointer.
    if (m_designer.Pressed()) {
        m_designer.Move(at);
        update();
    } else {
        switch (m_designer.TargetAt(at)) {
        case DesignerTarget::Handle:
            setCursor(Qt::SizeAllCursor);
            break;
        case DesignerTarget::Shape:
            setCursor(Qt::PointingHandCursor);
            break;
        case DesignerTarget::Nothing:
            unsetCursor();
            break;
        }
    }
    // Emitted for every move, pressed or not.
    emit moved(ToQPoint(at));
}

void PatternDesignerView::mouseReleaseEvent(QMouseEvent* event) {
    // A release the designer never saw pressed (another button, or a press that went elsewhere) is
    // ignored.
    if (event->button() != Qt::LeftButton || !m_designer.Pressed()) return;
    m_designer.Release();
    update();
    emit released();
}

} // namespace ornell
