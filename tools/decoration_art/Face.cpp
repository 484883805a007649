// Make-up and face pieces: blush, brows, lashes, eye shadow, pupils, spoofs and masks.
#include "Art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace decoration {
namespace {

const Palette kBlush = {0xffff6f91, 0xffff8a65, 0xffe75480, 0xfff4978e, 0xffd96c8a, 0xffff5e78};
const Palette kHair = {0xff3b2314, 0xff111111, 0xff8a3b12, 0xffc8a165, 0xff7d7d7d, 0xff5a3a22};
const Palette kShadow = {0xff8e44ad, 0xff16a085, 0xffd4a017, 0xffc0392b, 0xff555f6b, 0xff2e86de};
const Palette kIris = {0xff2f80ed, 0xff27ae60, 0xff7b4a24, 0xff7f8c8d, 0xff8e44ad, 0xffd68910};
const Palette kMask = {0xff1e1e6e, 0xffb0002a, 0xff111111, 0xff0b6e4f, 0xff6c3483, 0xffd4a017};

// The upper lid, from the inner corner to the outer one.
const QPointF kLid[4] = {{24, 176}, {70, 112}, {180, 104}, {236, 160}};

// Maps t, from 0 at the inner corner to 1 at the outer one, onto kLid. drawEyelashes and
// drawEyeshadow also build their paths from kLid, so changing it moves lashes, lid line and shadow
// together.
QPointF lidPoint(double t) {
    return cubicPoint(kLid[0], kLid[1], kLid[2], kLid[3], t);
}

} // namespace

void drawBlush(QPainter& painter, int variant) {
    const QColor color = pick(kBlush, variant);
    // The blush shrinks as variant grows: variant 0 spans 200 × 136 from (28, 60), and variant 5
    // spans 160 × 106 from (48, 75).
    const QRectF box(28 + variant * 4, 60 + variant * 3, 200 - variant * 8, 136 - variant * 6);
    QRadialGradient gradient(box.center(), box.width() / 2);
    QColor inner = color, outer = color;
    inner.setAlpha(230);
    outer.setAlpha(0);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.save();
    painter.translate(box.center());
    // The gradient and the circle both use radius width / 2 and are then squashed about the centre
    // by height / width. The brush follows the painter's transform, so the fade reaches zero alpha
    // exactly at the ellipse edge. save and restore keep the scale off the strokes and sparkles
    // below.
    painter.scale(1, box.height() / box.width());
    painter.translate(-box.center());
    painter.drawEllipse(box.center(), box.width() / 2, box.width() / 2);
    painter.restore();
    if (variant % 2) {
        painter.setPen(QPen(color.darker(130), 6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const double x = 78 + i * 30;
            painter.drawLine(QPointF(x + 14, 104), QPointF(x - 6, 152));
        }
    }
    if (variant >= 3)
        for (int i = 0; i < 3; ++i)
            sparkle(painter, QPointF(70 + i * 55, 96 + (i % 2) * 40), 10,
                    QColor(255, 255, 255, 220));
}

void drawEyebrows(QPainter& painter, int variant) {
    const QColor color = pick(kHair, variant);
    // arch is 40, 56 or 72 by variant % 3, and thick is 18 or 28 by parity. The first cubic draws
    // the upper edge left to right, and the second returns along a lower edge offset by thick.
    const double arch = 40 + (variant % 3) * 16, thick = 18 + (variant % 2) * 10;
    QPainterPath brow;
    brow.moveTo(20, 176);
    brow.cubicTo(60, 176 - arch, 160, 150 - arch * 1.3, 236, 150);
    brow.cubicTo(160, 150 - arch * 1.3 + thick, 70, 176 - arch + thick * 1.4, 22, 176 + thick);
    brow.closeSubpath();
    QLinearGradient gradient(20, 0, 236, 0);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color.lighter(150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(brow);
    // Single hairs along the brow, leaning towards its tail.
    painter.setClipPath(brow);
    painter.setPen(QPen(color.darker(160), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // These control points must match the brow's first cubic so that the hairs start on its
        // upper edge. The clip cuts each hair at the outline and is switched off afterwards, so
        // later drawing is not clipped.
        const QPointF top =
            cubicPoint({20, 176}, {60, 176 - arch}, {160, 150 - arch * 1.3}, {236, 150}, t);
        painter.drawLine(top + QPointF(-6, thick + 6), top + QPointF(8, -2));
    }
    painter.setClipping(false);
}

void drawEyelashes(QPainter& painter, int variant) {
    const QColor color =
        pick({0xff111111, 0xff2b1a10, 0xff1b2a5c, 0xff3c1f4f, 0xff111111, 0xff0d3b2e}, variant);
    // Variant 0 gives 9 lashes and each variant step adds two. t runs evenly from 0.08 to 0.96,
    // and the divisor count - 1 needs at least two lashes.
    const int count = 9 + variant * 2;
    const double length = 36 + (variant % 3) * 12;
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double t = 0.08 + 0.88 * i / (count - 1);
        const QPointF base = lidPoint(t);
        // The normal is the tangent, taken 0.01 further along the curve, turned a quarter turn.
        // Because t never passes 0.96, ahead never equals base, so the length divided by below is
        // never zero. The normal points away from the eye: up and left at the inner corner, up and
        // right at the outer one.
        const QPointF ahead = lidPoint(std::min(1.0, t + 0.01));
        QPointF normal(ahead.y() - base.y(), base.x() - ahead.x());
        normal /= std::hypot(normal.x(), normal.y());
        // Towards the outer corner, lashes lengthen from 0.6 to 1.2 times length, lean further
        // outwards, and thin from about 4.8 to 3.1 pixels wide.
        const double reach = length * (0.6 + 0.6 * t);
        const QPointF tip = base + normal * reach + QPointF(reach * 0.45 * t, 0);
        QPainterPath lash;
        lash.moveTo(base);
        lash.quadTo(base + normal * reach * 0.7, tip);
        painter.setPen(QPen(color, 5 - 2 * t, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(lash);
    }
    // Drawn after the lashes, so the thick stroke hides their roots.
    QPainterPath lid;
    lid.moveTo(kLid[0]);
    lid.cubicTo(kLid[1], kLid[2], kLid[3]);
    painter.setPen(QPen(color, 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(lid);
    if (variant == 5)
        for (int i = 1; i < 6; ++i)
            sparkle(painter, lidPoint(i / 6.0) + QPointF(0, -14), 7, Qt::white);
}

void drawEyeshadow(QPainter& painter, int variant) {
    const QColor color = pick(kShadow, variant);
    QPainterPath shade;
    shade.moveTo(kLid[0]);
    shade.cubicTo(kLid[1], kLid[2], kLid[3]);
    // The shade runs along the lid and back up over it. Each variant raises the top control points
    // by 4 more.
    shade.cubicTo(200, 40 - variant * 4, 60, 30 - variant * 4, kLid[0].x(), kLid[0].y());
    QLinearGradient gradient(0, 170, 0, 40);
    QColor top = color;
    top.setAlpha(0);
    gradient.setColorAt(0, color);
    gradient.setColorAt(0.5, QColor(color.red(), color.green(), color.blue(), 160));
    gradient.setColorAt(1, top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(shade);
    // A fine shimmer, the same every time the picture is drawn.
    QRandomGenerator random(static_cast<quint32>(17 + variant));
    painter.setClipPath(shade);
    for (int i = 0; i < 160; ++i) {
        const QPointF dot(random.bounded(256), random.bounded(40, 180));
        painter.setBrush(QColor(255, 255, 255, random.bounded(60, 200)));
        painter.drawEllipse(dot, 1.6, 1.6);
    }
    painter.setClipping(false);
}

void drawPupil(QPainter& painter, int variant) {
    const QColor color = pick(kIris, variant);
    const QPointF centre(128, 128);
    QRadialGradient iris(centre, 112);
    iris.setColorAt(0, color.lighter(160));
    iris.setColorAt(0.7, color);
    iris.setColorAt(1, color.darker(200));
    painter.setPen(QPen(color.darker(250), 6));
    painter.setBrush(iris);
    painter.drawEllipse(centre, 112, 112);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // 72 spokes at 5-degree steps, with their outer ends at radius 90, 96 or 102 by i % 3.
    for (int i = 0; i < 72; ++i) {
        const double angle = i * std::numbers::pi / 36;
        const QPointF way(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + way * 46, centre + way * (90 + (i % 3) * 6));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 10, 10));
    // The pupil radius is 38 + 2 × variant. It is drawn after the spokes, which start at radius
    // 46, so from variant 4 on it reaches their inner ends.
    painter.drawEllipse(centre, 38 + variant * 2, 38 + variant * 2);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(96, 92), 18, 14);
    painter.drawEllipse(QPointF(160, 166), 7, 7);
}

void drawSpoof(QPainter& painter, int variant) {
    const QColor hair = pick(kHair, variant);
    // Six shapes chosen by variant % 6. The curl test uses variant itself, so only variant 0 gets
    // curl 46.
    switch (variant % 6) {
    case 0:
    case 1: { // a moustache, curled or straight
        QPainterPath half;
        const double curl = variant == 0 ? 46 : 8;
        half.moveTo(128, 120);
        half.cubicTo(100, 96, 50, 100, 24, 150 - curl);
        half.cubicTo(36, 120 + curl / 2, 70, 160, 128, 146);
        half.closeSubpath();
        // x maps to 256 − x, mirroring the half about the vertical centre line. united joins both
        // halves into one path, so the outline is stroked once with no seam in the middle.
        QTransform mirror;
        mirror.translate(256, 0);
        mirror.scale(-1, 1);
        painter.setPen(edge(hair, 2));
        painter.setBrush(banded(hair, QRectF(20, 96, 216, 64)));
        painter.drawPath(half.united(mirror.map(half)));
        break;
    }
    case 2: // a clown's nose
        painter.setPen(Qt::NoPen);
        painter.setBrush(glossy(QColor(0xe0, 0x1b, 0x24), QRectF(38, 38, 180, 180)));
        painter.drawEllipse(QPointF(128, 128), 90, 90);
        break;
    case 3: { // big red lips
        QPainterPath lips;
        lips.moveTo(20, 128);
        lips.cubicTo(60, 60, 100, 70, 128, 96);
        lips.cubicTo(156, 70, 196, 60, 236, 128);
        lips.cubicTo(190, 210, 66, 210, 20, 128);
        painter.setPen(edge(QColor(0xc0, 0x10, 0x30), 4));
        painter.setBrush(glossy(QColor(0xd9, 0x1e, 0x3c), QRectF(20, 60, 216, 150)));
        painter.drawPath(lips);
        painter.setPen(QPen(QColor(0x80, 0x05, 0x1c), 5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line;
        line.moveTo(30, 128);
        line.cubicTo(90, 140, 166, 140, 226, 128);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        break;
    }
    case 4: { // a pig's snout
        const QColor pink(0xf4, 0x9a, 0xb0);
        painter.setPen(edge(pink, 4));
        painter.setBrush(glossy(pink, QRectF(28, 58, 200, 140)));
        painter.drawEllipse(QRectF(28, 58, 200, 140));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pink.darker(200));
        painter.drawEllipse(QRectF(78, 100, 34, 56));
        painter.drawEllipse(QRectF(144, 100, 34, 56));
        break;
    }
    default: { // buck teeth
        painter.setPen(edge(QColor(0xdd, 0xdd, 0xcc), 4));
        painter.setBrush(glossy(QColor(0xff, 0xfb, 0xf0), QRectF(60, 40, 136, 180)));
        painter.drawRoundedRect(QRectF(62, 40, 64, 170), 18, 18);
        painter.drawRoundedRect(QRectF(130, 40, 64, 170), 18, 18);
        break;
    }
    }
}

void drawMask(QPainter& painter, int variant) {
    const QColor color = pick(kMask, variant);
    QPainterPath mask;
    mask.moveTo(128, 96);
    mask.cubicTo(170, 60, 236, 56, 246, 110);
    mask.cubicTo(252, 160, 200, 196, 160, 176);
    mask.cubicTo(144, 168, 136, 150, 128, 150);
    mask.cubicTo(120, 150, 112, 168, 96, 176);
    mask.cubicTo(56, 196, 4, 160, 10, 110);
    mask.cubicTo(20, 56, 86, 60, 128, 96);
    mask.closeSubpath();
    const QColor trim = variant % 2 ? QColor(0xe8, 0xc1, 0x4d) : QColor(0xdd, 0xdd, 0xee);
    // Feathers are drawn before the mask, so the mask covers their bases. Each rotates about (220,
    // 100), at −20, −2 and 16 degrees.
    if (variant >= 3) {
        // Feathers rising from the outer corner.
        for (int i = 0; i < 3; ++i) {
            painter.save();
            painter.translate(220, 100);
            painter.rotate(-20 + i * 18);
            painter.setPen(edge(color, 2));
            painter.setBrush(banded(color.lighter(130), QRectF(-14, -100, 28, 100)));
            painter.drawEllipse(QRectF(-12, -96, 24, 96));
            painter.restore();
        }
    }
    painter.setPen(QPen(trim, 5));
    painter.setBrush(glossy(color, QRectF(10, 60, 236, 130)));
    painter.drawPath(mask);
    // The eye holes go right through.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(46, 96, 62, 40));
    painter.drawEllipse(QRectF(148, 96, 62, 40));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(trim, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(46, 96, 62, 40));
    painter.drawEllipse(QRectF(148, 96, 62, 40));
    // Five sparkles, alternating between y 84 above the eye holes and y 164 below them.
    for (int i = 0; i < 5; ++i) sparkle(painter, QPointF(60 + i * 34, 84 + (i % 2) * 80), 6, trim);
}

} // namespace decoration
