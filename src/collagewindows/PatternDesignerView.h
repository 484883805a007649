#pragma once

#include "raster/Geometry.h"

#include <QWidget>

namespace ornell {

class PatternDesigner;

// The design canvas of the pattern designer on a grey ground, framed in black, with the
// selected shape's handles joined by blue lines (the selected handle outlined in red) and
// the rubber band of a new shape drawn dotted. The left button's presses, moves and
// releases go to the designer in canvas coordinates.
class PatternDesignerView : public QWidget {
    Q_OBJECT

public:
    // Room around the canvas, in control pixels.
    static constexpr int kMargin = 10;
    static constexpr QRgb kGroundColor = 0xFFC0C0C0;

    explicit PatternDesignerView(PatternDesigner& designer, QWidget* parent = nullptr);

    // Takes the size of the designer's canvas.
    void fitCanvas();
    Point toCanvas(QPointF viewPoint) const;
    QPoint toView(Point canvasPoint) const;

signals:
    // Canvas coordinates of the pointer.
    void pressed(QPoint at);
    void moved(QPoint at);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintHandles(QPainter& painter) const;
    void paintBand(QPainter& painter) const;

    PatternDesigner& m_designer;
};

} // namespace ornell
