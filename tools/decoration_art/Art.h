#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <array>
#include <string_view>

// The decoration pictures: clip-art drawn with QPainter on a transparent square.
namespace decoration {

inline constexpr int kSide = 256;

// Draws picture number `variant` of a category on a kSide × kSide transparent canvas.
using Drawing = void (*)(QPainter& painter, int variant);

// The drawing of a category, or nothing for a name we do not draw.
Drawing drawingFor(std::string_view category);

// Shared helpers.
using Palette = std::array<QRgb, 6>;
QColor pick(const Palette& palette, int variant);
// A rounded highlight from the upper left, the way light falls on a shiny thing.
QBrush glossy(QColor base, const QRectF& box);
// A band lit from above.
QBrush banded(QColor base, const QRectF& box);
QPen edge(QColor base, double width = 3);
QPainterPath heartPath(const QRectF& box);
QPainterPath starPath(QPointF centre, double outer, double inner, int points);
QPainterPath dropPath(QPointF tip, double width, double height);
// A point on the cubic through p0 … p3 at t.
QPointF cubicPoint(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t);
void sparkle(QPainter& painter, QPointF centre, double size, QColor color);

// The categories, drawn by theme.
void drawBlush(QPainter& painter, int variant);
void drawEyebrows(QPainter& painter, int variant);
void drawEyelashes(QPainter& painter, int variant);
void drawEyeshadow(QPainter& painter, int variant);
void drawPupil(QPainter& painter, int variant);
void drawSpoof(QPainter& painter, int variant);
void drawMask(QPainter& painter, int variant);

void drawGlasses(QPainter& painter, int variant);
void drawNecklace(QPainter& painter, int variant);
void drawEarrings(QPainter& painter, int variant);
void drawFingernail(QPainter& painter, int variant);
void drawWoundplast(QPainter& painter, int variant);
void drawMuffler(QPainter& painter, int variant);

void drawHat(QPainter& painter, int variant);
void drawImperialcrown(QPainter& painter, int variant);
void drawWig(QPainter& painter, int variant);
void drawHeaddress(QPainter& painter, int variant);

void drawFunnyObject(QPainter& painter, int variant);
void drawCarton(QPainter& painter, int variant);
void drawHeart(QPainter& painter, int variant);
void drawBow(QPainter& painter, int variant);
void drawFlower(QPainter& painter, int variant);

} // namespace decoration
