#pragma once

#include "rasterqt/BitmapImage.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <span>

namespace ornell {

// A QPainter on a bitmap, anti-aliased, with bilinear picture sampling, and with integer
// coordinates at pixel centres: the point (x, y) is the middle of pixel (x, y), so a shape
// through whole-pixel points covers its first and last pixels alike. Does nothing useful
// (isActive() is false) on an empty bitmap.
class BitmapPainter : public QPainter {
public:
    explicit BitmapPainter(Bitmap32& bitmap);
    ~BitmapPainter();
    BitmapPainter(const BitmapPainter&) = delete;
    BitmapPainter& operator=(const BitmapPainter&) = delete;

private:
    QImage m_image;
};

// The area a pen of `width` covers along `path`, without overlaps.
QPainterPath StrokeArea(const QPainterPath& path, qreal width, Qt::PenJoinStyle join,
                        Qt::PenCapStyle cap);

// Strokes `path` with a pen of `width` and paints the stroke the way the collage's strokes
// are drawn: its area filled with `fill` and its edge traced with a one-pixel line in
// `edge`. Gives the stroke's area as a path without overlaps.
QPainterPath StrokeFillAndEdge(QPainter& painter, const QPainterPath& path, qreal width,
                               Qt::PenJoinStyle join, Qt::PenCapStyle cap, Color32 fill,
                               Color32 edge);

// Fills the closed polygon (even-odd) and a one-pixel edge along it, so that a shape through
// whole-pixel points covers the pixels of its outline fully, corners included.
void FillWithEdge(QPainter& painter, const QPolygonF& polygon, Color32 colour);

// Points as Qt's painter takes them.
QPolygonF ToPolygon(std::span<const Point> points);

// The part `sourceRect` of `source` stretched into `destRect` of `dest` with bilinear
// sampling and composited over what is there (the source's alpha shows what lies beneath).
// Rectangles have right and bottom exclusive and are in pixel edges, not centres.
void StretchBilinear(Bitmap32& dest, const Rect& destRect, const Bitmap32& source,
                     const Rect& sourceRect);

} // namespace ornell
