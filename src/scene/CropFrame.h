#pragma once

#include "raster/Bitmap32.h"
#include "scene/SceneObject.h"

namespace ornell {

// The rectangle a user drags and sizes to choose what to keep of a picture: a red outline
// 2 pixels wide with grips, never smaller than 15 on a side and never outside its bounds.
class CropFrame : public SceneObject {
public:
    static constexpr float kMinimumSize = 15;

    CropFrame();
    QString kind() const override { return QStringLiteral("cropframe"); }

    // The rectangle (in the parent's coordinates) the frame stays inside; the frame is
    // moved and shrunk to fit at once.
    void setBounds(const QRectF& bounds);
    const QRectF& bounds() const { return m_bounds; }
    // Places the frame, kept inside the bounds.
    void setFrameRect(const QRectF& rect);
    QRectF frameRect() const { return boxInParent(); }

    void paintContent(QPainter& painter) const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // Which edges a drag at `local` moves: bits left 1, top 2, right 4, bottom 8; 0 moves all.
    int edgesAt(const QPointF& local) const;

    QRectF m_bounds;
    int m_dragEdges = 0;
    QPointF m_dragStart;
    QRectF m_startRect;
};

// The part of `picture` under a crop frame. The picture is drawn from `picturePos` at
// `zoom`; the frame's corners map back to picture pixels and the cut is
// trunc(right − left) × trunc(bottom − top), row i taken from picture row i + trunc(top)
// from column trunc(left). Rows outside the picture stay transparent. A frame of no width
// or height gives the whole picture.
Bitmap32 cutOutFrame(const Bitmap32& picture, const QRectF& frame, const QPointF& picturePos,
                     double zoom);

} // namespace ornell
