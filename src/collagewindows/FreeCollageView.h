#pragma once

#include "collage/FreeCollage.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace ornell {

// The canvas of the free collage page at a zoom, centred on light grey over a checkerboard
// with a black frame around it, and the pointer on it: the collage decides what a press,
// a drag and a release do; the view shows the outcome, the outlines of the marked pictures
// (blue with corner handles for a single selected one, orange for a group) and the rubber
// band.
class FreeCollageView : public QWidget {
    Q_OBJECT

public:
    // The least grey around the canvas.
    static constexpr int kMargin = 8;

    explicit FreeCollageView(FreeCollage& collage, QWidget* parent = nullptr);

    // Shows the collage as last rendered.
    void display();
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // Where the canvas lies in the view.
    QRect canvasRect() const;
    // The view point at the middle of a canvas pixel, and the canvas pixel under a view point.
    QPointF canvasToView(Point point) const;
    Point viewToCanvas(QPointF point) const;
    // The rubber band being dragged, in canvas coordinates.
    const std::optional<Rect>& band() const { return m_band; }

signals:
    // After every press and release of the left button: the marks may have changed.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showFeedback(const PointerFeedback& feedback);
    void paintCanvas(QPainter& painter) const;
    void paintOutlines(QPainter& painter) const;
    void paintBand(QPainter& painter) const;

    FreeCollage& m_collage;
    QImage m_image;
    double m_zoom = 0.5;
    bool m_pressed = false;
    std::optional<Rect> m_band;
};

} // namespace ornell
