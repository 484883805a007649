#pragma once

#include "raster/Bitmap32.h"

#include <QImage>
#include <QWidget>
#include <array>

namespace ornell {

// The side view of the pattern page that chooses which part of the selected shape's picture
// the shape shows: the picture fitted in the view, everything outside the chosen region
// darkened, and eight handles. Dragging inside the region pans it over the picture;
// dragging a handle moves its edges, which zooms. The region stays inside the picture and
// at least 12 view pixels wide and high; it is reported when the drag ends.
class RegionSelector : public QWidget {
    Q_OBJECT

public:
    explicit RegionSelector(QWidget* parent = nullptr);

    // A fitted copy of the picture is shown. Only a copy of the view's size is kept, so a
    // large photograph costs little whenever the selection changes.
    void setImage(const Bitmap32& picture);
    // Picture pixels, right and bottom exclusive; ignored unless right >= left and
    // bottom >= top.
    void setRegion(const Rect& region);
    const Rect& region() const { return m_region; }
    // Where the picture lies in the view, and the region in view coordinates.
    QRectF pictureArea() const { return m_pictureArea; }
    QRectF regionBox() const { return m_box; }

    QSize sizeHint() const override { return {175, 175}; }

signals:
    void regionChanged(const Rect& region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    void fit();
    std::array<QPointF, 8> handles() const;
    int handleAt(QPointF point) const;
    void moveBox(QPointF delta);
    void resizeBox(QPointF point);
    void takeRegionFromBox();

    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    // The picture sampled down to about twice the view's size, for fitting.
    QImage m_sample;
    QImage m_shown;
    QRectF m_pictureArea;
    double m_scale = 1;
    Rect m_region;
    QRectF m_box;
    Drag m_drag = Drag::None;
    int m_handle = -1;
    QPointF m_lastPoint;
    bool m_dragged = false;
};

} // namespace ornell
