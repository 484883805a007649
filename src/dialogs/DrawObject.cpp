/*
 * Implements the geometry of drawing objects: creating new ones at a default size, turning each
 * into a QPainterPath, and bounds, hit testing, moving, turning, extending and grip dragging.
 * Every operation branches on isBoxKind. Box kinds build their shape in boxPath from the box and
 * turn it with boxTurn about the box's centre. Point kinds are drawn from their points by
 * pointsPath, which picks the shape by kind. Bounds and hit testing both start from
 * drawObjectPath, so they follow the drawn shape. For point kinds, pointsCentre is both the pivot
 * for turning and the place a shape without extent is hit.
 */
#include "dialogs/DrawObject.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ornell {
namespace {

// Half-transparent green: what every new object but a line is filled with.
const QColor kNewFill = QColor::fromRgba(0x8030FF88);
// The default size of every box kind except a picture, which takes its image's size instead.
constexpr double kBoxWidth = 120;
constexpr double kBoxHeight = 80;
// An arrow's shaft and head, as parts of its thickness-independent shape.
constexpr double kArrowShaft = 6;
constexpr double kArrowHead = 16;
// How far back from the tip the head starts. An arrow shorter than this is all head.
constexpr double kArrowHeadLength = 28;
// A point is a small disc whatever its outline's thickness.
constexpr double kPointRadius = 4;

// Shifts each point of a shape by `at`; for example, `at` (10, 10) and shape point (120, 60) give
// (130, 70).
std::vector<QPointF> offsetPoints(QPointF at, std::initializer_list<QPointF> shape) {
    std::vector<QPointF> points;
    for (QPointF p : shape) points.push_back(at + p);
    return points;
}

// Ten points, alternating radius 50 and 20, 36 degrees apart, starting straight up (−90 degrees
// with y growing down). The centre sits 50 right of and below `at`, so the star fits the 100 by
// 100 square whose top-left is `at`; the first point is at + (50, 0).
std::vector<QPointF> starPoints(QPointF at) {
    constexpr double outer = 50;
    constexpr double inner = 20;
    const QPointF centre = at + QPointF(outer, outer);
    std::vector<QPointF> points;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double turn = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points.push_back(centre + radius * QPointF(std::cos(turn), std::sin(turn)));
    }
    return points;
}

// Turns about the box's centre, as a box kind is drawn.
QTransform boxTurn(const DrawObject& object) {
    // Moves the centre to the origin, turns it by the object's angle, and moves it back, so the
    // box turns about its own centre.
    const QPointF centre = object.box.center();
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(object.angle)
        .translate(-centre.x(), -centre.y());
}

// Turns a vector about the origin. Callers pass offsets from a centre.
QPointF turned(QPointF vector, double degrees) {
    return QTransform().rotate(degrees).map(vector);
}

QPainterPath boxPath(const DrawObject& object) {
    const QRectF& box = object.box;
    QPainterPath path;
    switch (object.kind) {
    case DrawObjectKind::Ellipse:
        path.addEllipse(box);
        break;
    case DrawObjectKind::Diamond:
        path.moveTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.center().y());
        path.lineTo(box.center().x(), box.bottom());
        path.lineTo(box.left(), box.center().y());
        path.closeSubpath();
        break;
    case DrawObjectKind::Arc:
        // Three quarters of the ellipse, open to the upper right.
        path.moveTo(box.center());
        // The path starts at the centre and is closed back to it, so the shape is a pie with two
        // straight edges meeting at the centre rather than an open curve.
        path.arcTo(box, 90, 270);
        path.closeSubpath();
        break;
    // Rectangle and Picture take the plain box.
    default:
        path.addRect(box);
        break;
    }
    return boxTurn(object).map(path);
}

QPainterPath bezierPath(const std::vector<QPointF>& points) {
    // front() needs a point, which pointsPath ensures. Each segment takes three points; points
    // after the last full triple are skipped. For example, 6 points give one segment from points 0
    // to 3, and points 4 and 5 are unused.
    QPainterPath path(points.front());
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    return path;
}

// The arrow is a closed outline of fixed shaft and head widths, whatever the object's width.
// `across` is the unit perpendicular to the shaft. A zero-length arrow has no direction and gives
// an empty path.
QPainterPath arrowPath(QPointF from, QPointF to) {
    const QLineF shaft(from, to);
    const double length = shaft.length();
    QPainterPath path;
    if (length <= 0) return path;
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    // For example, a 120-long arrow has its neck 28 before the tip. A 10-long one has its neck at
    // `from`, so no shaft is left.
    const double head = std::min(kArrowHeadLength, length);
    const QPointF neck = to - along * head;
    path.moveTo(from + across * kArrowShaft / 2);
    path.lineTo(neck + across * kArrowShaft / 2);
    path.lineTo(neck + across * kArrowHead / 2);
    path.lineTo(to);
    path.lineTo(neck - across * kArrowHead / 2);
    path.lineTo(neck - across * kArrowShaft / 2);
    path.lineTo(from - across * kArrowShaft / 2);
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(const std::vector<QPointF>& points) {
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

QPainterPath pointsPath(const DrawObject& object) {
    const std::vector<QPointF>& points = object.points;
    // The empty check guards every front() call below and in the helpers.
    if (points.empty()) return {};
    switch (object.kind) {
    case DrawObjectKind::Bezier:
    case DrawObjectKind::WideBezier:
        return bezierPath(points);
    case DrawObjectKind::Arrow:
        // Only the first and last points count for an arrow, and a single point gives nothing to
        // draw.
        return points.size() < 2 ? QPainterPath() : arrowPath(points.front(), points.back());
    case DrawObjectKind::Point: {
        QPainterPath path;
        path.addEllipse(points.front(), kPointRadius, kPointRadius);
        return path;
    }
    case DrawObjectKind::Star:
    case DrawObjectKind::Polygon:
        return polygonPath(points);
    // Line and any other point kind give an open polyline through the points in order.
    default: {
        QPainterPath path(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
        return path;
    }
    }
}

// Gives the centre of the points' bounding box, not their average. For example, (0, 0), (10, 0)
// and (0, 30) give (5, 15). An empty list gives the origin.
QPointF pointsCentre(const std::vector<QPointF>& points) {
    if (points.empty()) return {};
    auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                             [](QPointF a, QPointF b) { return a.x() < b.x(); });
    auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                             [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return {(left->x() + right->x()) / 2, (top->y() + bottom->y()) / 2};
}

// How many points a point kind needs: exactly `count`, or at least `count` when `orMore`,
// in steps of `step` beyond it.
struct PointCount {
    int count;
    bool orMore;
    int step;
};

PointCount pointCountOf(DrawObjectKind kind) {
    switch (kind) {
    case DrawObjectKind::Line:
    case DrawObjectKind::Arrow:
        return {2, false, 1};
    case DrawObjectKind::Bezier:
    case DrawObjectKind::WideBezier:
        // A Bézier takes 4, 7, 10… points: a start plus three per segment.
        return {4, true, 3};
    case DrawObjectKind::Star:
    case DrawObjectKind::Polygon:
        return {3, true, 1};
    case DrawObjectKind::Point:
        return {1, false, 1};
    default:
        // Box kinds keep no points, so only an empty list is valid for them.
        return {0, false, 1};
    }
}

} // namespace

bool isBoxKind(DrawObjectKind kind) {
    switch (kind) {
    case DrawObjectKind::Rectangle:
    case DrawObjectKind::Ellipse:
    case DrawObjectKind::Diamond:
    case DrawObjectKind::Arc:
    case DrawObjectKind::Picture:
        return true;
    default:
        return false;
    }
}

bool isExtendableKind(DrawObjectKind kind) {
    return kind == DrawObjectKind::Line || kind == DrawObjectKind::WideBezier;
}

bool isClosedKind(DrawObjectKind kind) {
    return kind != DrawObjectKind::Line && kind != DrawObjectKind::Bezier &&
           kind != DrawObjectKind::WideBezier;
}

bool hasValidPointCount(DrawObjectKind kind, std::size_t count) {
    const PointCount rule = pointCountOf(kind);
    const auto needed = static_cast<std::size_t>(rule.count);
    if (!rule.orMore) return count == needed;
    // The >= test comes first so the unsigned subtraction cannot wrap. For example, a Bézier with
    // 7 points passes because (7 − 4) % 3 == 0; one with 6 points fails.
    return count >= needed && (count - needed) % static_cast<std::size_t>(rule.step) == 0;
}

DrawObject newDrawObject(DrawObjectKind kind, QPointF at, const QImage& picture) {
    DrawObject object;
    object.kind = kind;
    if (kind != DrawObjectKind::Line) object.fill = kNewFill;
    switch (kind) {
    case DrawObjectKind::Line:
        object.points = offsetPoints(at, {{0, 0}, {120, 60}});
        break;
    case DrawObjectKind::Bezier:
    case DrawObjectKind::WideBezier:
        object.points = offsetPoints(at, {{0, 40}, {40, -20}, {80, 100}, {120, 40}});
        // A wide Bézier is a 12-wide band; every other kind keeps the default width of 2.
        if (kind == DrawObjectKind::WideBezier) object.width = 12;
        break;
    case DrawObjectKind::Star:
        object.points = starPoints(at);
        break;
    case DrawObjectKind::Arrow:
        object.points = offsetPoints(at, {{0, 0}, {120, 0}});
        break;
    case DrawObjectKind::Polygon:
        object.points = offsetPoints(at, {{20, 0}, {100, 0}, {120, 60}, {60, 100}, {0, 60}});
        break;
    case DrawObjectKind::Point:
        object.points = {at};
        break;
    case DrawObjectKind::Picture:
        object.picture = picture;
        // A picture gets no outline, which also brings its bounds margin down to 1.
        object.width = 0;
        // The image's pixel size becomes the box size in picture coordinates.
        object.box = QRectF(at, QSizeF(picture.size()));
        break;
    default:
        object.box = QRectF(at, QSizeF(kBoxWidth, kBoxHeight));
        break;
    }
    return object;
}

QPainterPath drawObjectPath(const DrawObject& object) {
    return isBoxKind(object.kind) ? boxPath(object) : pointsPath(object);
}

QRectF drawObjectBounds(const DrawObject& object) {
    QRectF bounds = drawObjectPath(object).boundingRect();
    // An empty path's bounding rectangle sits at the origin. Uniting with the first point puts the
    // bounds of a point kind without extent there instead.
    if (!isBoxKind(object.kind) && !object.points.empty())
        bounds = bounds.united(QRectF(object.points.front(), QSizeF(0, 0)));
    // A mitred corner reaches out up to the whole thickness (the pen's miter limit is 2
    // half-thicknesses), and antialiasing a pixel further.
    const double margin = object.width + 1;
    // For example, the default width 2 adds 3 on every side.
    return bounds.adjusted(-margin, -margin, margin, margin);
}

bool hitsDrawObject(const DrawObject& object, QPointF at, double tolerance) {
    const QPainterPath path = drawObjectPath(object);
    // A closed kind is hit anywhere inside, whatever the fill's transparency.
    if (isClosedKind(object.kind) && path.contains(at)) return true;
    const double reach = tolerance + object.width / 2;
    if (!path.isEmpty()) {
        QPainterPathStroker stroker;
        // A stroke 2 × reach wide reaches `reach` out on both sides of the outline. The floor of 1
        // keeps a usable stroke when both tolerance and width are 0.
        stroker.setWidth(std::max(1.0, 2 * reach));
        if (stroker.createStroke(path).contains(at)) return true;
    }
    // A shape without extent (one point, a line of no length, an empty box) has no outline
    // to hit: it is hit near where it is.
    const QRectF extent = path.boundingRect();
    // Only a shape under 1 wide and under 1 high reaches the distance test below.
    if (extent.width() >= 1 || extent.height() >= 1) return false;
    const QPointF where =
        isBoxKind(object.kind) ? object.box.center() : pointsCentre(object.points);
    return QLineF(where, at).length() <= reach;
}

void moveDrawObject(DrawObject& object, QPointF offset) {
    if (isBoxKind(object.kind)) object.box.translate(offset);
    for (QPointF& point : object.points) point += offset;
}

void rotateDrawObject(DrawObject& object, double degrees) {
    if (isBoxKind(object.kind)) {
        // std::remainder keeps the angle between −180 and 180; for example, 170 + 30 gives −160.
        object.angle = std::remainder(object.angle + degrees, 360.0);
        return;
    }
    // Point kinds have no angle, so their points are moved, turning about their bounding-box
    // centre.
    const QPointF centre = pointsCentre(object.points);
    for (QPointF& point : object.points) point = centre + turned(point - centre, degrees);
}

void extendDrawObject(DrawObject& object, double length) {
    if (!isExtendableKind(object.kind) || object.points.size() < 2) return;
    QPointF& end = object.points.back();
    const QLineF last(object.points[object.points.size() - 2], end);
    // With its last two points equal, the last segment gives no direction, so nothing moves.
    if (last.length() <= 0) return;
    // The end moves on along the last segment by `length`. For example, a last segment from (0, 0)
    // to (30, 40) is 50 long, so the factor is 1 and an extension of 50 puts the end at (60, 80).
    end += (end - last.p1()) * (length / last.length());
}

std::vector<QPointF> drawObjectGrips(const DrawObject& object) {
    // For point kinds, grip index and point index are the same.
    if (!isBoxKind(object.kind)) return object.points;
    const QRectF& box = object.box;
    const QTransform turn = boxTurn(object);
    return {turn.map(box.topLeft()), turn.map(box.topRight()), turn.map(box.bottomRight()),
            turn.map(box.bottomLeft())};
}

void moveDrawObjectGrip(DrawObject& object, int grip, QPointF to) {
    // A negative grip is dropped before the cast, which would otherwise wrap it to a huge index.
    if (grip < 0) return;
    const auto index = static_cast<std::size_t>(grip);
    if (!isBoxKind(object.kind)) {
        if (index < object.points.size()) object.points[index] = to;
        return;
    }
    const std::vector<QPointF> corners = drawObjectGrips(object);
    if (index >= corners.size()) return;
    // The opposite corner stays where it is on the screen; the box is laid out anew in the
    // object's turned frame between it and the dragged corner.
    const QPointF opposite = corners[(index + 2) % 4];
    // Turning the screen diagonal back by the angle gives the box's own width and height. The
    // midpoint of the two corners is the new box's centre, which is also its pivot. Turning the
    // new box about it puts the opposite corner back where it was. For example, at angle 0,
    // opposite (0, 0) and `to` (120, 80) give the box (0, 0, 120, 80).
    const QPointF diagonal = turned(to - opposite, -object.angle);
    const QPointF centre = (opposite + to) / 2;
    const double width = std::abs(diagonal.x());
    const double height = std::abs(diagonal.y());
    // Taking absolute values lets a corner be dragged past the opposite one; the box flips instead
    // of getting a negative size.
    object.box = QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

} // namespace ornell
