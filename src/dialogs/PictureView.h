#pragma once

#include "raster/Bitmap32.h"

#include <QAbstractScrollArea>
#include <QBrush>
#include <QImage>
#include <optional>

class QTabletEvent;

namespace ornell {

// The picture of a workspace tool: shown at a zoom on a checkerboard that says
// "transparent", with the tool's brush outline following the pointer, and the strokes of the
// mouse and the pen reported in picture coordinates.
//
// A scroll area rather than a widget the size of the zoomed picture: a 24-megapixel picture
// at 800 % would make a widget 48,000 pixels across, while the view only ever paints what
// its viewport shows. The scroll bars hold the offsets of the mapping below and nothing
// else, so the mapping is exact at every zoom.
//
// Coordinates: pixel (x, y) of the picture covers [x, x + 1) × [y, y + 1). A view point v
// (viewport coordinates, as Qt reports event positions, fractions included) shows the
// picture point p = (v − origin) / zoom, where origin, the viewport position of the
// picture's top-left corner, is minus the scroll bar's value where the zoomed picture is
// larger than the viewport, and otherwise the whole number of pixels that centres it.
//
// Strokes: the left button or the pen's tip draws. A stroke starts where it is pressed, keeps
// going when the pointer leaves the view (points outside the picture included: tools clip)
// and ends when it is released. The mouse always gives pressure 1, the pen its own. Escape
// during a stroke ends it at once, as a release would, and the rest of that drag is ignored;
// the right button neither starts nor ends a stroke. Without a picture there are no
// strokes.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows `picture`, fitted to the view. The view keeps a drawing copy and reads the
    // picture again on updatePicture: the caller keeps it alive while the view shows it.
    void setPicture(const Bitmap32& picture);
    // A tool changed the picture's pixels inside `changed` (picture coordinates; clipped to
    // the picture) in place: the drawing copy takes them and only the part of the view that
    // shows them is repainted. A picture whose size changed is taken anew, as by setPicture.
    void updatePicture(const QRect& changed);

    double zoom() const { return m_zoom; }
    bool canZoomIn() const;
    bool canZoomOut() const;

    QPointF viewToPicture(QPointF viewPoint) const;
    QPointF pictureToView(QPointF picturePoint) const;

    // The brush's diameter in picture pixels; 0 (or less) for no brush, which shows the
    // normal pointer. With a brush the pointer is a cross and an outline circle of the
    // brush's size at the current zoom follows it until it leaves the view.
    void setBrushSize(double diameter);
    double brushSize() const { return m_brushSize; }
    // The outline's bounding box in view coordinates; empty while it is not shown.
    QRectF brushOutline() const;

    QSize sizeHint() const override;

public slots:
    // Zoom about the middle of the view, or about `viewPoint`, which then shows the same
    // picture point as before (to the nearest whole scroll step). Clamped to the zoom range.
    void setZoom(double zoom);
    void zoomAbout(double zoom, QPointF viewPoint);
    void zoomIn();
    void zoomOut();
    // Fits the whole picture into the view (never above 100 %) and keeps it fitted while
    // the view changes size, until the zoom is set otherwise.
    void fitToView();
    void showActualSize();

signals:
    void zoomChanged(double zoom);
    void strokeStarted(QPointF picturePoint, double pressure);
    void strokeMoved(QPointF picturePoint, double pressure);
    void strokeEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Pen events and the pointer leaving reach the viewport, not the area's handlers.
    bool viewportEvent(QEvent* event) override;

private:
    enum class Stroke { None, Mouse, Pen };

    QSize pictureSize() const;
    QSize zoomedSize() const;
    QPoint origin() const;
    void applyZoom(double zoom, QPointF anchor);
    void layOutScrollBars();
    void followPen(QTabletEvent* event);
    void startStroke(Stroke source, QPointF viewPoint, double pressure);
    void endStroke();
    void moveBrushOutline(std::optional<QPointF> viewPoint);
    void repaintOutline();

    const Bitmap32* m_picture = nullptr;
    // The picture premultiplied, as Qt draws it fastest.
    QImage m_drawing;
    QBrush m_checkerboard;
    double m_zoom = 1;
    bool m_fitting = true;
    double m_brushSize = 0;
    std::optional<QPointF> m_pointer;
    Stroke m_stroke = Stroke::None;
    // Wheel turn not yet spent on a zoom step (touchpads turn in small parts of a notch).
    int m_wheelTurn = 0;
};

} // namespace ornell
