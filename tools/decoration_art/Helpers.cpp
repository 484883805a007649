/*
 * Shared drawing helpers for the sticker and wearable drawings: a palette lookup; two gradient
 * brushes and an outline pen derived from one base colour; and builders for heart, star and drop
 * paths sized to a box or a centre. Brushes, pens and paths are returned by value for callers to
 * set on their own painter. sparkle is the one helper here that draws, and it leaves the painter's
 * pen and brush changed after it returns.
 */
#include "Art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace decoration {

// Wraps the variant around the palette, so a six-entry palette and variant 7 give entry 1; the
// chosen entry becomes a QColor.
QColor pick(const Palette& palette, int variant) {
    return QColor(palette[static_cast<std::size_t>(variant) % palette.size()]);
}

// Radial gradient centred on the box, with a radius of 0.6 of its longer side and a focal point
// 35% across and 30% down, so the brightest spot sits upper left; a 160 by 184 box gives a radius
// of 110.4.
QBrush glossy(QColor base, const QRectF& box) {
    QRadialGradient gradient(box.center(), std::max(box.width(), box.height()) * 0.6,
                             box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.3));
    gradient.setColorAt(0, base.lighter(170));
    gradient.setColorAt(0.45, base);
    gradient.setColorAt(1, base.darker(150));
    return gradient;
}

// Top-to-bottom linear gradient: lighter at the top edge, the base colour halfway and darker at
// the bottom.
QBrush banded(QColor base, const QRectF& box) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, base.lighter(140));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, base.darker(140));
    return gradient;
}

// Outline pen in a darker shade of the fill colour; round joins and caps keep star points and open
// path ends from spiking.
QPen edge(QColor base, double width) {
    QPen pen(base.darker(170), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Starts at the notch 28% down the top centre, sweeps the left lobe to the bottom point on the
// box's lower edge, then the right lobe back to the notch.
QPainterPath heartPath(const QRectF& box) {
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    QPainterPath path;
    path.moveTo(x + w / 2, y + h * 0.28);
    path.cubicTo(x + w * 0.5, y, x, y, x, y + h * 0.32);
    path.cubicTo(x, y + h * 0.6, x + w * 0.4, y + h * 0.78, x + w / 2, y + h);
    path.cubicTo(x + w * 0.6, y + h * 0.78, x + w, y + h * 0.6, x + w, y + h * 0.32);
    path.cubicTo(x + w, y, x + w * 0.5, y, x + w / 2, y + h * 0.28);
    path.closeSubpath();
    return path;
}

// Alternates outer and inner radii over 2 × points vertices spaced pi/points apart, starting
// straight up because y grows downward; five points give ten vertices 36 degrees apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double radius = i % 2 ? inner : outer;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// The tip sits at the top with a rounded base; the base curve's control points dip 0.12 × width
// below tip.y + height, so the outline bulges slightly past that line.
QPainterPath dropPath(QPointF tip, double width, double height) {
    const double bottom = tip.y() + height;
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(tip.x() + width * 0.2, tip.y() + height * 0.3, tip.x() + width * 0.55,
                 bottom - width * 0.55, tip.x() + width * 0.5, bottom - width * 0.4);
    path.cubicTo(tip.x() + width * 0.5, bottom + width * 0.12, tip.x() - width * 0.5,
                 bottom + width * 0.12, tip.x() - width * 0.5, bottom - width * 0.4);
    path.cubicTo(tip.x() - width * 0.55, bottom - width * 0.55, tip.x() - width * 0.2,
                 tip.y() + height * 0.3, tip.x(), tip.y());
    path.closeSubpath();
    return path;
}

// Bernstein form of a cubic Bézier: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points
// 1/8, 3/8, 3/8, 1/8.
QPointF cubicPoint(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Four-pointed star whose inner radius is a quarter of the outer.
void sparkle(QPainter& painter, QPointF centre, double size, QColor color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(starPath(centre, size, size * 0.25, 4));
}

} // namespace decoration
