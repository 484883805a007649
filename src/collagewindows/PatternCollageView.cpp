/*
 * Shows the rendered pattern collage scaled by a zoom, and turns mouse and drop events into
 * changes of its shapes. A view point becomes a collage point by dividing by the zoom, then a
 * pattern point by subtracting the pattern offset, before the pattern is asked for the shape
 * there. A left press selects a shape and, if it has a picture, copies that shape's box out of the
 * image. Moves shift the copy, and the release swaps pictures with the shape under the pointer and
 * re-renders.
 */
#include "collagewindows/PatternCollageView.h"

#include "collage/PatternCollage.h"
#include "collagewindows/ImageThumbnail.h"
#include "rasterqt/BitmapImage.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ornell {

namespace {

const QColor kHighlightColor = QColor::fromRgba(0xFF0000FF);

std::string DroppedFile(const QMimeData* data) {
    // Returns the dropped bytes as a file name, or an empty string when the data lacks the collage
    // picture format.
    return data->hasFormat(kCollagePictureMime) ? data->data(kCollagePictureMime).toStdString()
                                                : std::string();
}

} // namespace

PatternCollageView::PatternCollageView(PatternCollage& collage, QWidget* parent)
    : QWidget(parent)
    , m_collage(collage) {
    setMouseTracking(true);
    setAcceptDrops(true);
}

void PatternCollageView::display() {
    m_image = ToPremultipliedImage(m_collage.Collage());
    // For example, an 800×600 collage at zoom 0.5 gives a 400×300 view; expandedTo keeps the size
    // at least 1×1.
    setFixedSize((QSizeF(m_image.size()) * m_zoom).toSize().expandedTo(QSize(1, 1)));
    update();
}

void PatternCollageView::setZoom(double zoom) {
    m_zoom = zoom;
    display();
}

Point PatternCollageView::viewToCollage(QPointF point) const {
    // Floor rather than truncation keeps points left of or above the origin negative: -0.3 at zoom
    // 0.5 is -0.6, which becomes -1, not 0.
    return {static_cast<int>(std::floor(point.x() / m_zoom)),
            static_cast<int>(std::floor(point.y() / m_zoom))};
}

int PatternCollageView::shapeAt(QPointF viewPoint) const {
    const Point at = viewToCollage(viewPoint), offset = m_collage.PatternOffset();
    return m_collage.Pattern().ShapeAt({at.x - offset.x, at.y - offset.y});
}

QRectF PatternCollageView::shapeBox(int index) const {
    const Rect& b = m_collage.Pattern().Shape(index).Bounds();
    const Point offset = m_collage.PatternOffset();
    // Bounds are inclusive, so the far edge is one past right and bottom. For example, bounds from
    // 10 to 19 at zoom 0.5 span 5 to 10 in the view, leaving the offset aside.
    return {collageToView(QPointF(b.left + offset.x, b.top + offset.y)),
            collageToView(QPointF(b.right + 1 + offset.x, b.bottom + 1 + offset.y))};
}

QPoint PatternCollageView::shapeCentre(int index) const {
    return shapeBox(index).center().toPoint();
}

void PatternCollageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_image);
    const int selected = m_collage.Pattern().SelectedIndex();
    if (selected >= 0) {
        painter.setPen(QPen(kHighlightColor, 2));
        painter.drawRect(shapeBox(selected));
    }
    if (!m_dragImage.isNull()) {
        painter.setOpacity(127.0 / 255.0);
        painter.drawImage(QRectF(collageToView(m_dragTopLeft), QSizeF(m_dragImage.size()) * m_zoom),
                          m_dragImage);
    }
}

void PatternCollageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    PatternPuzzle& pattern = m_collage.Pattern();
    const int index = shapeAt(event->position());
    m_dragImage = QImage();
    if (index < 0) {
        pattern.SelectNone();
    } else {
        pattern.SelectShape(index);
        if (pattern.Shape(index).Image()) {
            const QRectF box = shapeBox(index);
            // The box is in view coordinates while m_image is at collage size, so dividing by the
            // zoom finds the same pixels in the image.
            m_dragTopLeft = box.topLeft() / m_zoom;
            m_dragImage = m_image.copy(QRectF(m_dragTopLeft, box.size() / m_zoom).toRect());
        }
    }
    m_lastPoint = viewToCollage(event->position());
    // This is set even when nothing is carried, so the hover cursor stays as it is until the
    // button is let go.
    m_dragging = true;
    update();
}

void PatternCollageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        setCursor(shapeAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (m_dragImage.isNull()) return;
    const Point at = viewToCollage(event->position());
    // The copy moves in whole collage pixels, by the difference between successive floored points.
    m_dragTopLeft += QPointF(at.x - m_lastPoint.x, at.y - m_lastPoint.y);
    m_lastPoint = at;
    update();
}

void PatternCollageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging) return;
    m_dragging = false;
    if (!m_dragImage.isNull()) {
        m_dragImage = QImage();
        const int from = m_collage.Pattern().SelectedIndex();
        const int to = shapeAt(event->position());
        // A release off the shapes, or on the shape the drag started from, changes nothing besides
        // dropping the copy.
        if (to >= 0 && to != from) {
            m_collage.SwapImages(from, to);
            m_collage.Pattern().SelectShape(to);
            m_collage.Render();
            display();
        }
        update();
    }
    emit shapeReleased();
}

void PatternCollageView::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void PatternCollageView::dragMoveEvent(QDragMoveEvent* event) {
    // The drag is refused off the shapes, so a drop is only offered where dropPicture would use
    // it.
    if (!DroppedFile(event->mimeData()).empty() && shapeAt(event->position()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void PatternCollageView::dropEvent(QDropEvent* event) {
    if (dropPicture(event->position(), event->mimeData())) event->acceptProposedAction();
}

bool PatternCollageView::dropPicture(QPointF viewPoint, const QMimeData* data) {
    const std::string file = DroppedFile(data);
    const int index = shapeAt(viewPoint);
    if (file.empty() || index < 0) return false;
    m_collage.Pattern().SelectShape(index);
    m_collage.SetSelectedImage(file);
    display();
    emit pictureDropped();
    emit shapeReleased();
    return true;
}

} // namespace ornell
