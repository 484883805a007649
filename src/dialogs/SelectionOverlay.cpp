/*
 * Keeps a transparent child widget over a PictureView's viewport, sized to it through an event
 * filter. It gives subclasses a picture-to-view transform to paint with.
 */
#include "dialogs/SelectionOverlay.h"

#include "dialogs/PictureView.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace ornell {

// Floors rather than truncates, so a point just left of or above the picture, such as -0.5, gives
// pixel -1 and not 0.
Point PixelAt(QPointF picturePoint) {
    return {static_cast<int>(std::floor(picturePoint.x())),
            static_cast<int>(std::floor(picturePoint.y()))};
}

SelectionOverlay::SelectionOverlay(PictureView* view)
    : QWidget(view->viewport())
    , m_view(view) {
    // Mouse events reach the viewport beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view->viewport()->rect());
    view->viewport()->installEventFilter(this);
    show();
}

// A scale by the zoom plus a shift to where picture point (0, 0) lies in the view. With zoom 2 and
// origin (10, 5), picture point (3, 4) maps to (16, 13).
QTransform SelectionOverlay::pictureTransform() const {
    const QPointF origin = m_view->pictureToView({0, 0});
    const double zoom = m_view->zoom();
    return QTransform(zoom, 0, 0, zoom, origin.x(), origin.y());
}

void SelectionOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOver(painter);
}

// Follows the viewport's resizes so the overlay keeps covering it; the event still goes on to the
// viewport.
bool SelectionOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        setGeometry(m_view->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace ornell
