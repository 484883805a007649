/*
 * Shows the free collage's canvas and passes the pointer to the collage. display() converts the
 * collage's rendered picture to a premultiplied image, sets the widget's minimum size from the
 * zoomed canvas and asks for a repaint. paintEvent then draws the canvas, the outlines of the
 * marked pictures and the rubber band, in that order. The mouse handlers turn view points into
 * canvas pixels with viewToCanvas, hand them to the collage's Press, Move and Release, and keep
 * the cursor and band that each call returns. m_pressed ties a move or release to an earlier left
 * press.
 */
#include "collagewindows/FreeCollageView.h"

#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

const QColor kSurroundColor = QColor::fromRgba(0xFFC0C0C0);
const QColor kSingleColor = QColor::fromRgba(0xFF0000FF);
const QColor kMultiColor = QColor::fromRgba(0xFFFFA500);
constexpr int kSquare = 8;

// Two squares each way of the checkerboard shown where the canvas is transparent.
QPixmap CheckerTile() {
    QPixmap tile(2 * kSquare, 2 * kSquare);
    tile.fill(QColor::fromRgba(0xFFFFFFFF));
    QPainter painter(&tile);
    const QColor dark = QColor::fromRgba(0xFFB0B0B0);
    painter.fillRect(kSquare, 0, kSquare, kSquare, dark);
    painter.fillRect(0, kSquare, kSquare, kSquare, dark);
    return tile;
}

Qt::CursorShape CursorShape(PointerCursor cursor) {
    switch (cursor) {
    case PointerCursor::SizeAll:
        return Qt::SizeAllCursor;
    case PointerCursor::Hand:
        return Qt::PointingHandCursor;
    case PointerCursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

FreeCollageView::FreeCollageView(FreeCollage& collage, QWidget* parent)
    : QWidget(parent)
    , m_collage(collage) {
    setMouseTracking(true);
    display();
}

void FreeCollageView::display() {
    m_image = ToPremultipliedImage(m_collage.Picture());
    const QSize canvas = canvasRect().size();
    setMinimumSize(canvas + QSize(2 * kMargin, 2 * kMargin));
    update();
}

void FreeCollageView::setZoom(double zoom) {
    m_zoom = zoom;
    display();
}

QRect FreeCollageView::canvasRect() const {
    // The zoomed size is rounded and kept at one pixel or more, so the canvas never vanishes. For
    // example, a width of 1000 at zoom 0.5 gives 500, and at zoom 0.0004 it gives 0, which becomes
    // 1.
    const int w = std::max(1, static_cast<int>(std::lround(m_collage.CanvasWidth() * m_zoom)));
    const int h = std::max(1, static_cast<int>(std::lround(m_collage.CanvasHeight() * m_zoom)));
    // The canvas is centred when the view is wider than the canvas plus margins, and pinned at
    // kMargin otherwise. For example, a view 700 wide and a canvas 500 wide give left 100; a view
    // 400 wide gives left 8.
    return {std::max(kMargin, (width() - w) / 2), std::max(kMargin, (height() - h) / 2), w, h};
}

QPointF FreeCollageView::canvasToView(Point point) const {
    // Adding 0.5 aims at the pixel's centre. With the canvas at (8, 8) and zoom 2, pixel (10, 4)
    // maps to (29, 17).
    return QPointF(canvasRect().topLeft()) + QPointF(point.x + 0.5, point.y + 0.5) * m_zoom;
}

Point FreeCollageView::viewToCanvas(QPointF point) const {
    const QPointF at = (point - QPointF(canvasRect().topLeft())) / m_zoom;
    // std::floor rather than truncation sends points left of or above the canvas to negative
    // pixels. For example, -0.5 gives -1, not 0.
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

// Order matters: the outlines go over the picture, and the band is drawn last so its XOR acts on
// everything below it.
void FreeCollageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCanvas(painter);
    paintOutlines(painter);
    paintBand(painter);
}

void FreeCollageView::paintCanvas(QPainter& painter) const {
    const QRect canvas = canvasRect();
    painter.fillRect(rect(), kSurroundColor);
    // Anchoring the brush at the canvas corner starts the checkerboard with a whole square there,
    // wherever the canvas sits.
    painter.setBrushOrigin(canvas.topLeft());
    painter.fillRect(canvas, QBrush(CheckerTile()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(canvas, m_image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // One pixel outside the canvas all round.
    painter.drawRect(canvas.adjusted(-1, -1, 0, 0));
}

void FreeCollageView::paintOutlines(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const auto outline = [&](const PuzzleImage& image, const QColor& colour) {
        QPolygonF quad;
        for (const Point& c : image.Corners()) quad << canvasToView(c);
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(quad);
    };
    // With more than one picture marked, each is outlined in orange and none gets handles.
    if (m_collage.SelectedCount() > 1) {
        for (int i = 0; i < m_collage.Count(); ++i)
            if (m_collage.Image(i).Selected()) outline(m_collage.Image(i), kMultiColor);
        return;
    }
    const PuzzleImage* selected = m_collage.SelectedImage();
    if (!selected) return;
    outline(*selected, kSingleColor);
    painter.setBrush(Qt::white);
    // Each handle is a white square 2h wide centred on a corner of the selected picture.
    constexpr int h = FreeCollage::kHandleSize;
    for (const Point& c : selected->Corners())
        painter.drawRect(QRectF(canvasToView(c) - QPointF(h, h), QSizeF(2 * h, 2 * h)));
}

// Inverted, so that it shows over any colour.
void FreeCollageView::paintBand(QPainter& painter) const {
    if (!m_band) return;
    // Both corners map to pixel centres, so the band runs from the middle of its top-left pixel to
    // the middle of its bottom-right pixel.
    const QRectF band(canvasToView({m_band->left, m_band->top}),
                      canvasToView({m_band->right, m_band->bottom}));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The white pen is XORed with what is already drawn, so the band shows over any colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
}

void FreeCollageView::showFeedback(const PointerFeedback& feedback) {
    // The cursor takes effect at once; the band is only stored and appears at the next repaint.
    setCursor(CursorShape(feedback.cursor));
    m_band = feedback.band;
}

void FreeCollageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    // Ctrl held during the press is passed to the collage as the second argument.
    showFeedback(m_collage.Press(viewToCanvas(event->position()),
                                 event->modifiers().testFlag(Qt::ControlModifier)));
    display();
    emit selectionChanged();
}

void FreeCollageView::mouseMoveEvent(QMouseEvent* event) {
    showFeedback(m_collage.Move(viewToCanvas(event->position())));
    // Hovering only updates the cursor and the stored band. Re-reading the collage's picture and
    // repainting happen only during a drag.
    if (m_pressed) display();
}

void FreeCollageView::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a matching left press here is ignored, so Release is never called without
    // a Press.
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    showFeedback(m_collage.Release(viewToCanvas(event->position())));
    display();
    emit selectionChanged();
}

} // namespace ornell
