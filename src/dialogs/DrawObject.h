#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace ornell {

// The kinds of drawing the draw-object window places over a picture, in the order its Add
// menu lists them.
enum class DrawObjectKind {
    Line,
    Bezier,
    WideBezier,
    Rectangle,
    Ellipse,
    Diamond,
    Star,
    Arc,
    Arrow,
    Picture,
    Polygon,
    Point,
};
inline constexpr DrawObjectKind kDrawObjectKinds[] = {
    DrawObjectKind::Line,      DrawObjectKind::Bezier,  DrawObjectKind::WideBezier,
    DrawObjectKind::Rectangle, DrawObjectKind::Ellipse, DrawObjectKind::Diamond,
    DrawObjectKind::Star,      DrawObjectKind::Arc,     DrawObjectKind::Arrow,
    DrawObjectKind::Picture,   DrawObjectKind::Polygon, DrawObjectKind::Point,
};

// One drawing object, in picture coordinates. Two geometries: a box kind (rectangle, ellipse,
// diamond, arc, picture) is its box turned by `angle` degrees (clockwise, as the screen
// shows it) about the box's centre; every other kind is its points, which turning moves.
// A Bézier's points are its start and then three per segment (two controls, the end).
// A wide Bézier is drawn as a band `width` wide filled with the fill colour; every other
// kind's outline is `width` thick.
struct DrawObject {
    DrawObjectKind kind = DrawObjectKind::Line;
    QRectF box;
    double angle = 0;
    std::vector<QPointF> points;
    QColor stroke = QColor(0, 0, 0);
    QColor fill = QColor(0, 0, 0, 0);
    double width = 2;
    Qt::PenStyle dash = Qt::SolidLine;
    // A picture object's picture (Format_ARGB32), drawn stretched over the box.
    QImage picture;

    friend bool operator==(const DrawObject&, const DrawObject&) = default;
};

bool isBoxKind(DrawObjectKind kind);
// Whether "extend line" lengthens the kind: lines and wide Béziers.
bool isExtendableKind(DrawObjectKind kind);
// Whether its outline is a closed shape that fill colours.
bool isClosedKind(DrawObjectKind kind);
// Whether a point kind has a usable number of points: two for a line or an arrow, one for a
// point, 1 + 3n (n >= 1) for a Bézier, at least three for a star or a polygon.
bool hasValidPointCount(DrawObjectKind kind, std::size_t count);

// A new object of `kind` whose top-left corner is at `at`, at its default size, filled with
// half-transparent green unless it is a line. A picture object takes `picture` and its size.
DrawObject newDrawObject(DrawObjectKind kind, QPointF at, const QImage& picture = {});

// The shape as it is drawn (turned), without the outline's thickness.
QPainterPath drawObjectPath(const DrawObject& object);
// What the object covers when drawn, the outline's thickness included.
QRectF drawObjectBounds(const DrawObject& object);
// Whether a press at `at` (picture coordinates) hits the object: inside a filled shape, or
// within `tolerance` of its outline.
bool hitsDrawObject(const DrawObject& object, QPointF at, double tolerance);

void moveDrawObject(DrawObject& object, QPointF offset);
// Turns the object by `degrees` about its centre: a box kind's angle, a point kind's points.
void rotateDrawObject(DrawObject& object, double degrees);
// Lengthens a line or a wide Bézier by `length` past its end, along its last direction. A
// degenerate end (its last two points the same) has no direction and stays as it is.
void extendDrawObject(DrawObject& object, double length);

// The grips of the selection frame: a box kind's four corners (top-left, top-right,
// bottom-right, bottom-left, turned with it), a point kind's points.
std::vector<QPointF> drawObjectGrips(const DrawObject& object);
// Drags grip `grip` to `to` (picture coordinates). A box corner keeps the opposite corner in
// place.
void moveDrawObjectGrip(DrawObject& object, int grip, QPointF to);

} // namespace ornell
