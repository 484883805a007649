#pragma once

#include "raster/Geometry.h"

#include <QImage>
#include <QWidget>

namespace ornell {

class ImageJoint;

// The joined picture at a zoom, centred on light grey over a checkerboard and inside a thin
// black frame, with the selected picture outlined. A press on a picture selects it and
// carries a half-transparent copy of it with the pointer; releasing it on another picture
// makes the two exchange places.
class ImageJointView : public QWidget {
    Q_OBJECT

public:
    explicit ImageJointView(ImageJoint& joint, QWidget* parent = nullptr);

    // Shows the joined picture as last laid out.
    void display();
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // Where the joined picture lies on the view.
    QRect pictureArea() const;
    // A point of the joined picture on the view, and back.
    QPointF jointToView(QPointF point) const;
    Point viewToJoint(QPointF point) const;
    // The view rectangle of a picture of the joint.
    QRectF imageBox(int index) const;
    QPoint imageCentre(int index) const { return imageBox(index).center().toPoint(); }
    // The half-transparent copy while a picture is carried; null otherwise.
    const QImage& dragImage() const { return m_dragImage; }
    QPointF dragTopLeft() const { return m_dragTopLeft; }

signals:
    // A press chose a picture.
    void imageSelected();
    // Two pictures exchanged places.
    void imagesSwapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int imageAt(QPointF viewPoint) const;
    QSize scaledSize() const;

    ImageJoint& m_joint;
    QImage m_image;
    double m_zoom = 0.5;
    QImage m_dragImage;
    QPointF m_dragTopLeft;
    QPointF m_lastPoint;
};

} // namespace ornell
