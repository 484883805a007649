// Things worn: glasses, necklaces, earrings, painted nails, sticking plasters and scarves.
#include "Art.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace decoration {
namespace {

// Six-entry palettes, one per item, each read through pick so variants wrap.
const Palette kFrames = {0xff111111, 0xff7a4a1e, 0xffc0392b, 0xffc9a227, 0xff1f5fa8, 0xffe056a0};
const Palette kJewels = {0xfff5f0e6, 0xffd4af37, 0xffc0392b, 0xff2980b9, 0xff27ae60, 0xff8e44ad};
const Palette kPolish = {0xffd0021b, 0xffff6fa5, 0xff6c2dc7, 0xff111111, 0xfff3d9c8, 0xff1abc9c};
const Palette kPlaster = {0xffe8c39e, 0xff7fb3ff, 0xffff9ec7, 0xffa3e48c, 0xffffd166, 0xffe8c39e};
const Palette kWool = {0xffc0392b, 0xff2c3e50, 0xff27ae60, 0xff8e44ad, 0xffe67e22, 0xff2980b9};

// Shape 0 is an ellipse, 1 a rounded rectangle, and any other value the cat's-eye, whose top edge
// rises to 6 units above box.top at its right end, with its control point 14 above.
QPainterPath lensPath(const QRectF& box, int shape) {
    QPainterPath lens;
    if (shape == 0) {
        lens.addEllipse(box);
    } else if (shape == 1) {
        lens.addRoundedRect(box, 14, 14);
    } else {
        // Cat's eye: the outer top corner swept up.
        lens.moveTo(box.left(), box.top() + 16);
        lens.cubicTo(box.left() + box.width() * 0.4, box.top(), box.right() - 10, box.top() - 14,
                     box.right(), box.top() - 6);
        lens.cubicTo(box.right(), box.bottom(), box.left() + 20, box.bottom() + 10, box.left(),
                     box.top() + 16);
    }
    return lens;
}

// A bead of `radius` at `centre`.
void bead(QPainter& painter, QPointF centre, double radius, QColor color) {
    painter.setPen(edge(color, 1));
    painter.setBrush(
        glossy(color, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2)));
    painter.drawEllipse(centre, radius, radius);
}

// A pendant hanging from `top`: a heart, a cut gem, a drop or a star.
void pendant(QPainter& painter, QPointF top, double size, int kind, QColor color) {
    // Kind is taken modulo 4: 0 gives a heart, 1 a gem, 2 a drop and 3 a star. The square box
    // hangs below top, so each shape starts at or near that point.
    painter.setPen(edge(color, 2));
    const QRectF box(top.x() - size / 2, top.y(), size, size);
    painter.setBrush(glossy(color, box));
    switch (kind % 4) {
    case 0:
        painter.drawPath(heartPath(box));
        break;
    case 1: {
        // A diamond whose widest point is 40% of the way down the box.
        QPainterPath gem;
        gem.moveTo(top);
        gem.lineTo(box.right(), box.top() + size * 0.4);
        gem.lineTo(top.x(), box.bottom());
        gem.lineTo(box.left(), box.top() + size * 0.4);
        gem.closeSubpath();
        painter.drawPath(gem);
        break;
    }
    case 2:
        // A drop 0.8 × size wide with its tip at top.
        painter.drawPath(dropPath(top, size * 0.8, size));
        break;
    default:
        painter.drawPath(starPath(box.center(), size / 2, size / 4.5, 5));
        break;
    }
}

} // namespace

// Variants 3 and up are sunglasses with a dark translucent tint; the lens shape follows variant %
// 3.
void drawGlasses(QPainter& painter, int variant) {
    const QColor frame = pick(kFrames, variant);
    const bool sun = variant >= 3;
    const QRectF left(14, 84, 102, 84), right(140, 84, 102, 84);
    const QColor tint = sun ? QColor(20, 20, 30, 190) : QColor(160, 210, 255, 60);
    // edge supplies the round joins and caps; the colour is then reset, so the frame uses the
    // palette colour itself rather than edge's darker shade.
    QPen pen = edge(frame, 9);
    pen.setColor(frame);
    for (const QRectF& box : {left, right}) {
        const QPainterPath lens = lensPath(box, variant % 3);
        QLinearGradient glass(box.topLeft(), box.bottomRight());
        glass.setColorAt(0, tint.lighter(sun ? 180 : 110));
        glass.setColorAt(1, tint);
        painter.setPen(pen);
        painter.setBrush(glass);
        // For cat's-eye frames the right lens is the left lens mirrored about x = 128: translating
        // by 256 and scaling by -1 maps x 14..116 onto 242..140, exactly the right box, so the two
        // lenses are mirror images.
        painter.drawPath(variant % 3 == 2 && box == right
                             ? QTransform().translate(256, 0).scale(-1, 1).map(lensPath(left, 2))
                             : lens);
        // A white highlight streak near each lens's upper-left corner.
        painter.setPen(QPen(QColor(255, 255, 255, 150), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft() + QPointF(24, 22), box.topLeft() + QPointF(44, 14));
    }
    // The bridge arches between the lenses' inner edges, and the two short lines are the temple
    // stubs.
    QPainterPath bridge;
    bridge.moveTo(114, 112);
    bridge.quadTo(128, 94, 142, 112);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bridge);
    painter.drawLine(QPointF(14, 104), QPointF(2, 96));
    painter.drawLine(QPointF(242, 104), QPointF(254, 96));
}

// Odd variants string 44 small beads and even ones 26 larger ones; variant 2 cycles the bead
// colours through the palette.
void drawNecklace(QPainter& painter, int variant) {
    const QColor color = pick(kJewels, variant);
    const int beads = variant % 2 ? 44 : 26;
    const double radius = variant % 2 ? 4.5 : 7.5;
    // Beads follow the lower half of an ellipse with radii 110 and 176, centred at (128, 16). The
    // angle runs from 0 to π inclusive, giving beads + 1 beads, and the middle one (angle π/2)
    // lands at (128, 192), where the pendant hangs.
    for (int i = 0; i <= beads; ++i) {
        const double angle = std::numbers::pi * i / beads;
        const QPointF at(128 + 110 * std::cos(angle), 16 + 176 * std::sin(angle));
        const QColor tone = variant == 2 ? pick(kJewels, i) : color;
        bead(painter, at, radius, tone);
    }
    // The pendant shape is variant % 4; odd variants use a contrasting stone two palette places
    // on.
    pendant(painter, QPointF(128, 192), 46, variant,
            variant % 2 ? pick(kJewels, variant + 2) : color);
}

// Even and odd variants use different metal colours; the hook is drawn for every variant before
// the dangling part.
void drawEarrings(QPainter& painter, int variant) {
    const QColor metal = variant % 2 ? QColor(0xd4, 0xaf, 0x37) : QColor(0xc8, 0xcc, 0xd4);
    const QColor stone = pick(kJewels, variant + 2);
    // No brush, so the variant 0 hoop stays an open ring.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(metal, 5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hook;
    hook.moveTo(128, 70);
    hook.cubicTo(128, 10, 170, 10, 170, 40);
    painter.drawPath(hook);
    switch (variant) {
    case 0:
        // The hoop is a thick ring, with a thin lighter arc on its upper left as a highlight.
        painter.setPen(QPen(metal.darker(120), 12));
        painter.drawEllipse(QPointF(128, 150), 70, 76);
        painter.setPen(QPen(metal.lighter(140), 3));
        painter.drawArc(QRectF(62, 78, 132, 144), 100 * 16, 80 * 16);
        break;
    case 1:
        painter.drawLine(QPointF(128, 70), QPointF(128, 130));
        bead(painter, QPointF(128, 170), 44, QColor(0xf5, 0xf0, 0xe6));
        break;
    case 5: // a tassel
        painter.drawLine(QPointF(128, 70), QPointF(128, 100));
        painter.setPen(QPen(stone, 3, Qt::SolidLine, Qt::RoundCap));
        // Twenty-one strands fan out from (128, 100) to x 88..168 at y 240; the bead drawn after
        // them caps their top.
        for (int i = -10; i <= 10; ++i)
            painter.drawLine(QPointF(128, 100), QPointF(128 + i * 4, 240));
        bead(painter, QPointF(128, 104), 14, metal);
        break;
    default:
        painter.drawLine(QPointF(128, 70), QPointF(128, 100));
        // The pendant kind is variant + 1, so variant 2 gives a star, 3 a heart and 4 a gem.
        pendant(painter, QPointF(128, 96), 130, variant + 1, stone);
        break;
    }
}

// variant % 3 picks the tip: 1 square, 2 pointed, 0 oval; variants 4 and 5 add French tips or
// sparkles.
void drawFingernail(QPainter& painter, int variant) {
    const QColor polish = pick(kPolish, variant);
    const QRectF box(58, 16, 140, 224);
    QPainterPath nail;
    nail.moveTo(box.left(), box.bottom());
    nail.lineTo(box.left(), box.top() + 70);
    if (variant % 3 == 1) {
        nail.lineTo(box.left() + 6, box.top() + 8);
        nail.lineTo(box.right() - 6, box.top() + 8);
    } else {
        // Control points level with box.top give the pointed tip, and points 40 below it give the
        // rounder oval.
        const double point = variant % 3 == 2 ? 0 : 40;
        nail.cubicTo(box.left(), box.top() + point, box.right(), box.top() + point, box.right(),
                     box.top() + 70);
    }
    nail.lineTo(box.right(), box.bottom());
    // The base curves upward 30 units, like a cuticle.
    nail.cubicTo(box.right(), box.bottom() - 30, box.left(), box.bottom() - 30, box.left(),
                 box.bottom());
    painter.setPen(edge(polish, 3));
    painter.setBrush(glossy(polish, box));
    painter.drawPath(nail);
    // Clipping to the nail keeps the tip band, sparkles and shine inside it; there is no
    // save/restore here, so clipping is switched off explicitly at the end.
    painter.setClipPath(nail);
    painter.setPen(Qt::NoPen);
    if (variant == 4) { // French tips
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(QRectF(box.left(), box.top(), box.width(), 70));
    } else if (variant == 5) {
        // A 5 by 3 grid of sparkles, 48 apart across and 40 down, with every other row shifted by
        // 22.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                sparkle(painter, QPointF(78 + j * 48 + (i % 2) * 22, 56 + i * 40), 9, Qt::white);
    }
    // A translucent shine stripe drawn on every variant.
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawRoundedRect(QRectF(80, 60, 18, 130), 9, 9);
    painter.setClipping(false);
}

void drawWoundplast(QPainter& painter, int variant) {
    const QColor color = pick(kPlaster, variant);
    // Variant 5 draws a second strip at 90 degrees to make a cross.
    const int strips = variant == 5 ? 2 : 1;
    for (int s = 0; s < strips; ++s) {
        painter.save();
        painter.translate(128, 128);
        // The tilt is -35 + 12 × variant degrees: -35 for variant 0, and 25 and 115 for variant 5.
        painter.rotate(-35 + variant * 12 + s * 90);
        const QRectF strip(-118, -38, 236, 76), pad(-38, -30, 76, 60);
        painter.setPen(edge(color, 3));
        painter.setBrush(banded(color, strip));
        // A corner radius of 38 is half the strip height, so the ends are fully round.
        painter.drawRoundedRect(strip, 38, 38);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color.lighter(125));
        painter.drawRoundedRect(pad, 8, 8);
        painter.setBrush(color.darker(140));
        // Holes appear only where |x| > 50, that is at x = ±70 and ±90, giving 12 holes clear of
        // the pad, which reaches only ±38.
        for (int x = -90; x <= 90; x += 20)
            for (int y : {-16, 0, 16})
                if (std::abs(x) > 50) painter.drawEllipse(QPointF(x, y), 2.5, 2.5);
        if (variant == 2 || variant == 3) {
            painter.setBrush(QColor(255, 255, 255, 170));
            // Five small hearts on the pad: three in the first row and two in the second.
            for (int i = 0; i < 5; ++i)
                painter.drawPath(heartPath(QRectF(-26 + (i % 3) * 20, -24 + (i / 3) * 28, 14, 14)));
        }
        painter.restore();
    }
}

// Odd variants use a fixed pale stripe colour; even ones use the palette entry three places on.
void drawMuffler(QPainter& painter, int variant) {
    const QColor wool = pick(kWool, variant),
                 stripe = variant % 2 ? QColor(240, 240, 232) : pick(kWool, variant + 3);
    QPainterPath wrap;
    wrap.moveTo(8, 40);
    wrap.cubicTo(80, 90, 176, 90, 248, 40);
    wrap.lineTo(248, 100);
    wrap.cubicTo(176, 150, 80, 150, 8, 100);
    wrap.closeSubpath();
    QPainterPath tail;
    tail.moveTo(150, 110);
    tail.lineTo(200, 104);
    tail.lineTo(214, 222);
    tail.lineTo(160, 230);
    tail.closeSubpath();
    // The tail is drawn first so the neck wrap overlaps its top; each piece gets its own clip so
    // its stripes stay inside it.
    for (const QPainterPath& piece : {tail, wrap}) {
        painter.setPen(edge(wool, 3));
        painter.setBrush(banded(wool, piece.boundingRect()));
        painter.drawPath(piece);
        painter.save();
        painter.setClipPath(piece);
        painter.setPen(QPen(stripe, 10));
        for (int i = 0; i < 12; ++i) {
            // Stripes on the tail run nearly horizontal, and stripes on the wrap run vertical.
            if (piece == tail)
                painter.drawLine(QPointF(140, 130 + i * 22), QPointF(230, 122 + i * 22));
            else
                painter.drawLine(QPointF(20 + i * 22, 20), QPointF(20 + i * 22, 160));
        }
        painter.restore();
    }
    painter.setPen(QPen(wool.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
    // Ten fringe strands spaced evenly along the tail's bottom edge, from (160, 230) to (214,
    // 222).
    for (int i = 0; i <= 9; ++i) {
        const QPointF at = QPointF(160, 230) + (QPointF(214, 222) - QPointF(160, 230)) * (i / 9.0);
        painter.drawLine(at, at + QPointF(1, 22));
    }
}

} // namespace decoration
