/*
 * Shows the joined picture at a zoom and lets the user drag one picture onto another to swap them.
 * display() copies Joined() into a premultiplied image and sets the minimum size. pictureArea
 * centres the zoomed image within a margin, and jointToView and viewToJoint convert points through
 * it. A press selects the picture under the pointer and makes a translucent copy of its source
 * sized to its box. Moves shift that copy, and a release over another picture swaps the two and
 * emits imagesSwapped. A non-null m_dragImage marks a drag in progress.
 */
#include "collagewindows/ImageJointView.h"

#include "collage/ImageJoint.h"
#include "rasterqt/BitmapImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ornell {

namespace {

// Grey around the picture, so that its edge and the frame show.
constexpr int kMargin = 10;
constexpr QRgb kBackColor = 0xFFC0C0C0;
constexpr QRgb kHighlightColor = 0xFF0000FF;
constexpr double kDragOpacity = 127.0 / 255.0;

// 8 x 8 squares of white and grey under the picture, where it is transparent.
QBrush checkerBrush() {
    constexpr int cell = 8;
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(QColor::fromRgb(0xFFFFFFFF));
    QPainter painter(&tile);
    painter.fillRect(cell, 0, cell, cell, QColor::fromRgb(0xFFB0B0B0));
    painter.fillRect(0, cell, cell, cell, QColor::fromRgb(0xFFB0B0B0));
    return QBrush(tile);
}

} // namespace

ImageJointView::ImageJointView(ImageJoint& joint, QWidget* parent)
    : QWidget(parent)
    , m_joint(joint) {
    setMouseTracking(true);
}

void ImageJointView::display() {
    m_image = ToPremultipliedImage(m_joint.Joined());
    setMinimumSize(scaledSize() + QSize(2 * kMargin, 2 * kMargin));
    update();
}

void ImageJointView::setZoom(double zoom) {
    m_zoom = zoom;
    display();
}

QSize ImageJointView::scaledSize() const {
    // toSize rounds each side. For example, 301 at zoom 0.5 gives 150.5, which becomes 151.
    return (QSizeF(m_image.size()) * m_zoom).toSize();
}

QRect ImageJointView::pictureArea() const {
    const QSize size = scaledSize();
    const QPoint topLeft(std::max(kMargin, (width() - size.width()) / 2),
                         std::max(kMargin, (height() - size.height()) / 2));
    return {topLeft, size};
}

QPointF ImageJointView::jointToView(QPointF point) const {
    return QPointF(pictureArea().topLeft()) + point * m_zoom;
}

Point ImageJointView::viewToJoint(QPointF point) const {
    const QPointF at = (point - QPointF(pictureArea().topLeft())) / m_zoom;
    // std::floor maps points above or left of the picture to negative coordinates, which ImageAt
    // is then asked about.
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

QRectF ImageJointView::imageBox(int index) const {
    const Rect& area = m_joint.Image(index).Area();
    return QRectF(jointToView(QPointF(area.left, area.top)),
                  jointToView(QPointF(area.right, area.bottom)))
        .adjusted(0, 0, 1, 1);
}

int ImageJointView::imageAt(QPointF viewPoint) const {
    return m_joint.ImageAt(viewToJoint(viewPoint));
}

void ImageJointView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(kBackColor));
    if (m_image.isNull()) return;
    const QRect area = pictureArea();
    painter.setBrushOrigin(area.topLeft());
    // The static brush is built once and shared by every view.
    static const QBrush checker = checkerBrush();
    painter.fillRect(area, checker);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_image);
    const int selected = m_joint.SelectedIndex();
    // The bounds check skips the highlight when SelectedIndex is -1 or no longer names a picture.
    if (selected >= 0 && selected < m_joint.Count()) {
        painter.setPen(QPen(QColor::fromRgba(kHighlightColor), 2));
        painter.drawRect(imageBox(selected));
    }
    if (!m_dragImage.isNull()) {
        painter.setOpacity(kDragOpacity);
        painter.drawImage(m_dragTopLeft, m_dragImage);
    }
}

void ImageJointView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void ImageJointView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = imageAt(event->position());
    if (index < 0) return;
    m_joint.Select(index);
    const QRectF box = imageBox(index);
    // The copy is scaled to the box, ignoring the aspect ratio, so the ghost starts exactly over
    // the picture it came from.
    m_dragImage = ToPremultipliedImage(m_joint.Image(index).Source())
                      .scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_dragTopLeft = box.topLeft();
    m_lastPoint = event->position();
    update();
    emit imageSelected();
}

void ImageJointView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragImage.isNull()) {
        // Hovering without a drag only sets the cursor: a hand over a picture and an arrow
        // elsewhere.
        setCursor(imageAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // The copy moves by the pointer's change since the last event, so it keeps the offset at which
    // it was grabbed.
    m_dragTopLeft += event->position() - m_lastPoint;
    m_lastPoint = event->position();
    update();
}

void ImageJointView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_dragImage.isNull()) return;
    m_dragImage = QImage();
    const int from = m_joint.SelectedIndex();
    const int to = imageAt(event->position());
    // Dropping outside every picture, or back on the picture itself, only ends the drag.
    if (to >= 0 && to != from) {
        m_joint.SwapImages(from, to);
        // display() re-reads Joined(), which now shows the swapped pictures.
        display();
        emit imagesSwapped();
    }
    update();
}

} // namespace ornell
