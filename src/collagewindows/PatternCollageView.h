#pragma once

#include "raster/Geometry.h"

#include <QImage>
#include <QWidget>

class QMimeData;

namespace ornell {

class PatternCollage;

// The picture of the pattern page at a zoom, and the pointer on it: a press selects the
// shape under it; dragging a shape that has a picture carries a half-transparent copy, and
// releasing it on another shape exchanges their pictures (onto an empty shape it moves
// there). A picture dragged from the image list and dropped on a shape becomes that
// shape's picture. The selected shape is outlined.
class PatternCollageView : public QWidget {
    Q_OBJECT

public:
    PatternCollageView(PatternCollage& collage, QWidget* parent = nullptr);

    // Shows the collage as last rendered.
    void display();
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    QPointF collageToView(QPointF point) const { return point * m_zoom; }
    Point viewToCollage(QPointF point) const;
    // A picture of the image list dropped at a view point: the shape under it selected and
    // given the picture. False (nothing changes) off the shapes or for other data.
    bool dropPicture(QPointF viewPoint, const QMimeData* data);
    // The view point at the middle of a shape's bounds.
    QPoint shapeCentre(int index) const;

signals:
    // After every release of the mouse on the view and after a drop.
    void shapeReleased();
    // A picture from the image list landed on a shape.
    void pictureDropped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The shape under a view point, or -1.
    int shapeAt(QPointF viewPoint) const;
    QRectF shapeBox(int index) const;

    PatternCollage& m_collage;
    QImage m_image;
    double m_zoom = 0.5;
    bool m_dragging = false;
    // The dragged shape's copy, in collage coordinates; null while nothing is carried.
    QImage m_dragImage;
    QPointF m_dragTopLeft;
    Point m_lastPoint;
};

} // namespace ornell
