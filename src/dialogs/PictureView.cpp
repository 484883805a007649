/*
 * The view holds a pointer to the caller's bitmap plus a premultiplied QImage copy. setPicture
 * rebuilds the copy and fits the view, while updatePicture copies only the changed rows. Every
 * zoom passes through applyZoom, which clamps the zoom, sizes the scroll bars and sets their
 * values so that an anchor point stays put; origin() and the two mappings work out positions from
 * the scroll values on each paint or event. Mouse and pen events pass through startStroke and
 * endStroke and emit signals in picture coordinates, and each pointer move repaints the brush
 * outline's old and new areas.
 */
#include "dialogs/PictureView.h"

#include "dialogs/ZoomLevels.h"
#include "rasterqt/BitmapImage.h"
#include "scene/Checkerboard.h"
#include "shell/Lang.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabletEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace ornell {
namespace {

const QColor kBackground(0xC0, 0xC0, 0xC0);
const QColor kFrame(0x00, 0x00, 0x00);
// The outline in two tones, seen on light and dark pictures alike.
const QColor kOutlineDark(0x00, 0x00, 0x00, 0xA0);
const QColor kOutlineLight(0xFF, 0xFF, 0xFF, 0xA0);
constexpr int kWheelNotch = 120;

// Where the zoomed picture starts along one axis of the viewport.
int originAlong(int zoomed, int viewport, int scrolled) {
    // A zoomed width of 400 in an 800 viewport starts at 200, and one of 401 starts at 199. A
    // zoomed width of 2000 scrolled by 300 starts at −300.
    return zoomed > viewport ? -scrolled : (viewport - zoomed) / 2;
}

void fitScrollBar(QScrollBar* bar, int zoomed, int viewport) {
    // The range is 0..0 while the picture fits, and one page step scrolls by one viewport.
    bar->setRange(0, std::max(0, zoomed - viewport));
    bar->setPageStep(viewport);
    // At least 1, so a tiny viewport can still scroll.
    bar->setSingleStep(std::max(1, viewport / 20));
}

// What a repaint of `outline` covers, its antialiased edge included.
QRect outlineArea(const QRectF& outline) {
    // Two pixels of margin cover the antialiased edge of a 1-pixel pen around the rounded-out
    // rectangle.
    return outline.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

PictureView::PictureView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_checkerboard(checkerboardTile()) {
    setObjectName(QStringLiteral("pictureView"));
    setAccessibleName(lang(TextKey::STR_CURRENT_PHOTO));
    setFocusPolicy(Qt::StrongFocus);
    // Move events arrive without a pressed button, so the brush outline follows the pointer.
    viewport()->setMouseTracking(true);
    viewport()->setTabletTracking(true);
    // Every paint covers its whole rectangle.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureView::sizeHint() const {
    return {800, 600};
}

void PictureView::setPicture(const Bitmap32& picture) {
    // Only a pointer is stored; updatePicture reads the bitmap through it again.
    m_picture = &picture;
    m_drawing = ToPremultipliedImage(picture);
    fitToView();
    viewport()->update();
}

void PictureView::updatePicture(const QRect& changed) {
    if (!m_picture) return;
    // The row copy below assumes equal sizes, so a resized bitmap is rebuilt in full.
    if (m_drawing.size() != pictureSize()) {
        setPicture(*m_picture);
        return;
    }
    // Clipped to the picture; a change lying wholly outside it repaints nothing.
    const QRect area = changed & QRect(QPoint(0, 0), pictureSize());
    if (area.isEmpty()) return;
    const QImage part =
        ConstImageView(*m_picture).copy(area).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Four bytes per pixel in ARGB32; each row of the part lands at the same column offset in
    // m_drawing.
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * 4;
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(m_drawing.scanLine(area.top() + row) +
                        static_cast<std::size_t>(area.left()) * 4,
                    part.constScanLine(row), rowBytes);
    // One view pixel more on every side: the smoothing below 100 % reaches that far.
    const QRectF shown(pictureToView(area.topLeft()),
                       pictureToView(area.bottomRight() + QPointF(1, 1)));
    viewport()->update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QSize PictureView::pictureSize() const {
    return m_picture ? QSize(m_picture->Width(), m_picture->Height()) : QSize(0, 0);
}

QSize PictureView::zoomedSize() const {
    const QSize size = pictureSize();
    return {zoomedExtent(size.width(), m_zoom), zoomedExtent(size.height(), m_zoom)};
}

QPoint PictureView::origin() const {
    const QSize zoomed = zoomedSize();
    const QSize area = viewport()->size();
    return {originAlong(zoomed.width(), area.width(), horizontalScrollBar()->value()),
            originAlong(zoomed.height(), area.height(), verticalScrollBar()->value())};
}

QPointF PictureView::viewToPicture(QPointF viewPoint) const {
    // With the origin at (200, 100) and a zoom of 2, view point (210, 105) is picture point (5,
    // 2.5).
    return (viewPoint - QPointF(origin())) / m_zoom;
}

QPointF PictureView::pictureToView(QPointF picturePoint) const {
    return QPointF(origin()) + picturePoint * m_zoom;
}

bool PictureView::canZoomIn() const {
    // The next step is capped by the picture's largest zoom, so at that cap this gives false.
    return std::min(zoomStepIn(m_zoom), maxZoomFor(pictureSize())) > m_zoom;
}

bool PictureView::canZoomOut() const {
    // False when stepping out gives no smaller zoom.
    return zoomStepOut(m_zoom) < m_zoom;
}

void PictureView::setZoom(double zoom) {
    zoomAbout(zoom, QRectF(viewport()->rect()).center());
}

void PictureView::zoomAbout(double zoom, QPointF viewPoint) {
    // Any explicit zoom ends fitting, so later resizes stop refitting.
    m_fitting = false;
    applyZoom(zoom, viewPoint);
}

void PictureView::zoomIn() {
    setZoom(zoomStepIn(m_zoom));
}

void PictureView::zoomOut() {
    setZoom(zoomStepOut(m_zoom));
}

void PictureView::showActualSize() {
    setZoom(1);
}

void PictureView::fitToView() {
    m_fitting = true;
    // The viewport as it is without scroll bars: a fitted picture needs none.
    applyZoom(fitZoom(pictureSize(), maximumViewportSize()), QRectF(viewport()->rect()).center());
}

void PictureView::applyZoom(double zoom, QPointF anchor) {
    // Taken before m_zoom changes; afterwards the mapping would already use the new zoom.
    const QPointF fixed = viewToPicture(anchor);
    const double before = m_zoom;
    m_zoom = std::clamp(zoom, kMinZoom, maxZoomFor(pictureSize()));
    // The bars get their new ranges first, because a scroll bar clamps a value to its range.
    layOutScrollBars();
    // Since the origin is minus the value, the value is the picture point × zoom − anchor. For x
    // 500, zoom 2 and anchor 400 the value is 600, and 500 is shown at −600 + 1000 = 400. A
    // negative value is clamped to 0, and a picture that fits is centred instead.
    horizontalScrollBar()->setValue(static_cast<int>(std::lrint(fixed.x() * m_zoom - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lrint(fixed.y() * m_zoom - anchor.y())));
    viewport()->update();
    // The signal fires only when the clamped zoom really changed.
    if (m_zoom != before) emit zoomChanged(m_zoom);
}

void PictureView::layOutScrollBars() {
    const QSize zoomed = zoomedSize();
    const QSize area = viewport()->size();
    fitScrollBar(horizontalScrollBar(), zoomed.width(), area.width());
    fitScrollBar(verticalScrollBar(), zoomed.height(), area.height());
}

void PictureView::resizeEvent(QResizeEvent*) {
    // A view still fitted is refitted to its new size; otherwise only the scroll ranges follow.
    if (m_fitting)
        fitToView();
    else
        layOutScrollBars();
}

void PictureView::scrollContentsBy(int, int) {
    // Positions come from the scroll values in origin(), so a scroll repaints the whole viewport
    // rather than moving pixels.
    viewport()->update();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // With WA_OpaquePaintEvent the viewport isn't cleared beforehand, so the repainted rectangle
    // is filled here.
    painter.fillRect(event->rect(), kBackground);
    if (!m_drawing.isNull()) {
        const QRect shown(origin(), zoomedSize());
        painter.setPen(kFrame);
        // With a 1-pixel pen this outlines the picture one pixel outside it on every side.
        painter.drawRect(shown.adjusted(-1, -1, 0, 0));
        // The checkerboard is anchored at the picture's corner, so it scrolls with the picture.
        painter.setBrushOrigin(shown.topLeft());
        painter.fillRect(shown, m_checkerboard);
        // The whole picture under one transform, clipped by Qt to what is repainted: every
        // repaint samples the same picture pixel for a view pixel, so partial repaints
        // leave no seams. Pixels are seen as squares from 100 % up, smoothed below.
        painter.save();
        painter.translate(shown.topLeft());
        painter.scale(m_zoom, m_zoom);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1);
        painter.drawImage(QPointF(0, 0), m_drawing);
        painter.restore();
    }
    const QRectF outline = brushOutline();
    if (outline.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutlineDark, 1));
    painter.drawEllipse(outline);
    painter.setPen(QPen(kOutlineLight, 1, Qt::DashLine));
    painter.drawEllipse(outline);
}

QRectF PictureView::brushOutline() const {
    // Empty when there is no brush or the pointer is outside the view.
    if (m_brushSize <= 0 || !m_pointer) return {};
    // A brush of 20 picture pixels at a zoom of 0.5 is a 10-pixel circle.
    const double diameter = m_brushSize * m_zoom;
    return {m_pointer->x() - diameter / 2, m_pointer->y() - diameter / 2, diameter, diameter};
}

void PictureView::setBrushSize(double diameter) {
    // The old circle's area is repainted before the size changes and the new one after, so no
    // trace of the old circle remains.
    repaintOutline();
    m_brushSize = std::max(0.0, diameter);
    if (m_brushSize > 0)
        viewport()->setCursor(Qt::CrossCursor);
    else
        viewport()->unsetCursor();
    repaintOutline();
}

void PictureView::moveBrushOutline(std::optional<QPointF> viewPoint) {
    // The same before-and-after repaint as in setBrushSize, for a move.
    repaintOutline();
    m_pointer = viewPoint;
    repaintOutline();
}

void PictureView::repaintOutline() {
    const QRectF outline = brushOutline();
    if (!outline.isEmpty()) viewport()->update(outlineArea(outline));
}

void PictureView::startStroke(Stroke source, QPointF viewPoint, double pressure) {
    // A stroke already under way or a missing picture ignores the press, so a pen press during a
    // mouse stroke starts nothing.
    if (m_stroke != Stroke::None || !m_picture) return;
    m_stroke = source;
    // Escape must reach the view, not close the dialog, while the stroke lasts.
    setFocus(Qt::MouseFocusReason);
    emit strokeStarted(viewToPicture(viewPoint), pressure);
}

void PictureView::endStroke() {
    m_stroke = Stroke::None;
    emit strokeEnded();
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // The outline moves for every button, the right one included.
    moveBrushOutline(event->position());
    if (event->button() == Qt::LeftButton)
        startStroke(Stroke::Mouse, event->position(), 1);
    else
        event->ignore();
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    moveBrushOutline(event->position());
    // Only a mouse stroke reports mouse moves; pen strokes report through followPen.
    if (m_stroke == Stroke::Mouse) emit strokeMoved(viewToPicture(event->position()), 1);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button doesn't end the stroke.
    if (m_stroke == Stroke::Mouse && event->button() == Qt::LeftButton) endStroke();
}

void PictureView::followPen(QTabletEvent* event) {
    // Accepted, so that Qt makes no mouse events of it: the pen's own carry the pressure.
    event->accept();
    const QPointF at = event->position();
    moveBrushOutline(at);
    switch (event->type()) {
    case QEvent::TabletPress:
        if (event->button() == Qt::LeftButton) startStroke(Stroke::Pen, at, event->pressure());
        break;
    case QEvent::TabletMove:
        if (m_stroke == Stroke::Pen) emit strokeMoved(viewToPicture(at), event->pressure());
        break;
    case QEvent::TabletRelease:
        if (m_stroke == Stroke::Pen && event->button() == Qt::LeftButton) endStroke();
        break;
    default:
        break;
    }
}

bool PictureView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        followPen(static_cast<QTabletEvent*>(event));
        // Pen events are consumed here and never reach the base class.
        return true;
    case QEvent::Leave:
        // The outline hides when the pointer leaves; the event still goes on to the base class.
        moveBrushOutline(std::nullopt);
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void PictureView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Parts of a notch add up: three turns of 40 make one step in, and −240 makes two steps out.
    m_wheelTurn += event->angleDelta().y();
    for (; m_wheelTurn >= kWheelNotch; m_wheelTurn -= kWheelNotch)
        zoomAbout(zoomStepIn(m_zoom), event->position());
    for (; m_wheelTurn <= -kWheelNotch; m_wheelTurn += kWheelNotch)
        zoomAbout(zoomStepOut(m_zoom), event->position());
    // Accepted, so the Ctrl+wheel zoom doesn't also scroll a parent.
    event->accept();
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    // Without a stroke, Escape goes to the base class, so the dialog can still close on it.
    if (event->key() == Qt::Key_Escape && m_stroke != Stroke::None)
        endStroke();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace ornell
