#pragma once

#include "raster/Geometry.h"

#include <QPointF>
#include <QTransform>
#include <QWidget>

namespace ornell {

class PictureView;

// The picture pixel that holds a point in picture coordinates.
Point PixelAt(QPointF picturePoint);

// A transparent layer over a picture view's viewport for what a tool draws over the picture
// and is never part of it (marching ants, a frame, handles). It follows the viewport's size,
// lets the pointer through to the view and paints in view coordinates.
class SelectionOverlay : public QWidget {
public:
    explicit SelectionOverlay(PictureView* view);

protected:
    PictureView* view() const { return m_view; }
    // Picture coordinates to view coordinates at the view's current zoom and scroll.
    QTransform pictureTransform() const;
    void paintEvent(QPaintEvent* event) override;
    virtual void paintOver(QPainter& painter) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureView* m_view;
};

} // namespace ornell
