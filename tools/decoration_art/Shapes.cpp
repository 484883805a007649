// Stickers: funny objects, cartoon marks, hearts, bows and flowers.
#include "Art.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace decoration {
namespace {

// Six fill colours, always read through pick, so any variant wraps onto them.
const Palette kBright = {0xffe63946, 0xffff8fab, 0xff8e44ad, 0xff1d7fd8, 0xff2a9d55, 0xfff4a300};
const QColor kYellow(0xff, 0xd1, 0x66);

// Two oval eyes above the centre and a smile arc; Qt measures angles in sixteenths of a degree
// counter-clockwise from three o'clock, so 200 to 340 degrees is the lower part of the ellipse.
// Leaves the painter with a round-capped pen and no brush.
void face(QPainter& painter, QPointF centre, double size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 30, 30));
    painter.drawEllipse(centre + QPointF(-size * 0.3, -size * 0.15), size * 0.08, size * 0.12);
    painter.drawEllipse(centre + QPointF(size * 0.3, -size * 0.15), size * 0.08, size * 0.12);
    painter.setPen(QPen(QColor(40, 30, 30), size * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(
        QRectF(centre.x() - size * 0.4, centre.y() - size * 0.3, size * 0.8, size * 0.7), 200 * 16,
        140 * 16);
}

// Each petal is an ellipse standing on the origin and reaching up to -length, rotated by 360 × i /
// petals and moved to centre, so five petals sit 72 degrees apart; each petal is added as its own
// subpath.
QPainterPath petalRing(QPointF centre, int petals, double length, double width) {
    QPainterPath ring;
    for (int i = 0; i < petals; ++i) {
        QPainterPath petal;
        petal.addEllipse(QRectF(-width / 2, -length, width, length));
        ring.addPath(
            QTransform().translate(centre.x(), centre.y()).rotate(360.0 * i / petals).map(petal));
    }
    return ring;
}

} // namespace

// Hard-coded coordinates span 0 to 256; variants 0 to 4 each pick an object, and any other value
// draws the smiling star.
void drawFunnyObject(QPainter& painter, int variant) {
    const QColor color = pick(kBright, variant);
    switch (variant) {
    case 0: { // balloon
        // The string is drawn first so the balloon body covers its upper end; the knot triangle is
        // drawn last so it overlaps the body's bottom.
        painter.setPen(QPen(QColor(90, 90, 90), 2));
        QPainterPath string;
        string.moveTo(128, 190);
        string.cubicTo(100, 210, 156, 230, 128, 254);
        painter.drawPath(string);
        painter.setPen(edge(color, 2));
        painter.setBrush(glossy(color, QRectF(48, 8, 160, 184)));
        painter.drawEllipse(QRectF(48, 8, 160, 180));
        painter.drawPolygon(QPolygonF({QPointF(120, 196), QPointF(136, 196), QPointF(128, 184)}));
        break;
    }
    case 1: { // lollipop
        // Stick first, then the candy disc of radius 92 over its top.
        painter.setPen(QPen(QColor(240, 240, 240), 12, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(128, 128), QPointF(128, 250));
        painter.setPen(edge(color, 3));
        painter.setBrush(color.lighter(140));
        painter.drawEllipse(QPointF(128, 100), 92, 92);
        painter.setPen(QPen(color.darker(120), 14, Qt::SolidLine, Qt::RoundCap));
        QPainterPath swirl;
        swirl.moveTo(128, 100);
        // Spiral: each step turns 0.1 radian and moves 0.42 outward, so the last point (i = 199)
        // is about 83.6 from the centre, inside the disc.
        for (int i = 1; i < 200; ++i) {
            const double angle = i * 0.1, radius = i * 0.42;
            swirl.lineTo(128 + radius * std::cos(angle), 100 + radius * std::sin(angle));
        }
        // Brush cleared so the open spiral path is stroked but not filled.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(swirl);
        break;
    }
    case 2: { // ice cream cone
        QPainterPath cone;
        cone.moveTo(70, 120);
        cone.lineTo(186, 120);
        cone.lineTo(128, 252);
        cone.closeSubpath();
        const QColor wafer(0xd9, 0xa0, 0x5b);
        painter.setPen(edge(wafer, 3));
        painter.setBrush(banded(wafer, cone.boundingRect()));
        painter.drawPath(cone);
        // The cone is clipped inside save/restore, so the criss-cross wafer lines, which run well
        // past it, show only inside it, and the clip is dropped afterwards.
        painter.save();
        painter.setClipPath(cone);
        painter.setPen(QPen(wafer.darker(140), 3));
        for (int i = -6; i < 8; ++i) {
            painter.drawLine(QPointF(i * 24, 110), QPointF(i * 24 + 140, 260));
            painter.drawLine(QPointF(i * 24 + 140, 110), QPointF(i * 24, 260));
        }
        painter.restore();
        // Two scoops, lower one first so the upper one overlaps it: i = 0 is centred at y 104 with
        // radius 64, i = 1 at y 48 with radius 58. Colours come from palette indices variant + 1
        // and variant + 3, here 3 and 5.
        for (int i = 0; i < 2; ++i) {
            const QColor scoop = pick(kBright, variant + 1 + i * 2).lighter(130);
            painter.setPen(edge(scoop, 2));
            painter.setBrush(glossy(scoop, QRectF(64, 20 + i * 60 - 20, 128, 100)));
            painter.drawEllipse(QPointF(128, 104 - i * 56), 64 - i * 6, 44);
        }
        // A small ball on top of the upper scoop.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc0, 0x10, 0x30));
        painter.drawEllipse(QPointF(128, 14), 12, 12);
        break;
    }
    case 3: // smiley
        painter.setPen(edge(kYellow, 4));
        painter.setBrush(glossy(kYellow, QRectF(16, 16, 224, 224)));
        painter.drawEllipse(QPointF(128, 128), 110, 110);
        // Size 200 puts the eyes 60 units either side of the centre and 30 above it.
        face(painter, QPointF(128, 128), 200);
        break;
    case 4: { // rubber duck
        painter.setPen(edge(kYellow, 3));
        painter.setBrush(glossy(kYellow, QRectF(20, 110, 220, 130)));
        painter.drawEllipse(QRectF(20, 120, 220, 120));
        painter.setBrush(glossy(kYellow, QRectF(80, 20, 120, 120)));
        painter.drawEllipse(QPointF(150, 90), 58, 58);
        painter.setBrush(QColor(0xf3, 0x7b, 0x1d));
        painter.drawEllipse(QRectF(188, 90, 60, 28));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 20));
        painter.drawEllipse(QPointF(166, 74), 8, 10);
        break;
    }
    default: // a smiling star
        painter.setPen(edge(kYellow, 4));
        painter.setBrush(glossy(kYellow, QRectF(8, 8, 240, 240)));
        painter.drawPath(starPath(QPointF(128, 136), 124, 56, 5));
        face(painter, QPointF(128, 146), 90);
        break;
    }
}

// The colour comes from palette index variant + 5 and is used only by the musical notes; variants
// 0 to 4 are distinct marks, and any other value draws the thought cloud.
void drawCarton(QPainter& painter, int variant) {
    const QColor color = pick(kBright, variant + 5);
    switch (variant) {
    case 0: // bang!
        painter.setPen(edge(QColor(0xe6, 0x39, 0x46), 6));
        painter.setBrush(glossy(kYellow, QRectF(0, 0, 256, 256)));
        // An outer 14-point burst with a 10-point burst drawn over it.
        painter.drawPath(starPath(QPointF(128, 128), 124, 70, 14));
        painter.setBrush(glossy(QColor(0xff, 0x8a, 0x3d), QRectF(60, 60, 136, 136)));
        painter.drawPath(starPath(QPointF(128, 128), 70, 40, 10));
        break;
    case 1: { // sweat drop
        const QColor water(0x6e, 0xc6, 0xff);
        painter.setPen(edge(water, 4));
        painter.setBrush(glossy(water, QRectF(50, 10, 156, 236)));
        painter.drawPath(dropPath(QPointF(128, 10), 150, 236));
        break;
    }
    case 2: { // anger mark
        painter.setPen(QPen(QColor(0xe0, 0x1b, 0x24), 22, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // One vein drawn four times, each turned a further 90 degrees about the centre;
        // save/restore on every pass undoes the translate and rotate, so the rotations don't pile
        // up.
        for (int i = 0; i < 4; ++i) {
            painter.save();
            painter.translate(128, 128);
            painter.rotate(90 * i);
            QPainterPath vein;
            vein.moveTo(26, -100);
            vein.quadTo(30, -30, 100, -26);
            painter.drawPath(vein);
            painter.restore();
        }
        break;
    }
    case 3: // sparkles
        // The positions work out to (70,70), (180,90), (70,180) and (180,200), with sizes 60, 52,
        // 44 and 36; the colours use indices 5 to 8, which wrap to 5, 0, 1 and 2.
        for (int i = 0; i < 4; ++i)
            sparkle(painter, QPointF(70 + (i % 2) * 110, 70 + (i / 2) * 110 + (i % 2) * 20),
                    60 - i * 8, pick(kBright, i + 5).lighter(120));
        break;
    case 4: { // musical notes
        painter.setPen(edge(color, 3));
        // One gradient across the whole picture is shared by both heads, both stems and the beam,
        // so they shade as one shape.
        painter.setBrush(glossy(color, QRectF(0, 0, 256, 256)));
        painter.drawEllipse(QPointF(70, 200), 40, 30);
        painter.drawEllipse(QPointF(190, 170), 40, 30);
        painter.drawRect(QRectF(100, 50, 14, 150));
        painter.drawRect(QRectF(220, 20, 14, 150));
        QPainterPath beam;
        beam.moveTo(100, 50);
        beam.lineTo(234, 20);
        beam.lineTo(234, 54);
        beam.lineTo(100, 84);
        beam.closeSubpath();
        painter.drawPath(beam);
        break;
    }
    default: // thought cloud
        painter.setPen(edge(QColor(230, 230, 240), 4));
        painter.setBrush(glossy(QColor(250, 250, 255), QRectF(10, 10, 236, 160)));
        // Seven puffs spaced 2π/7 apart around an ellipse with radii 78 and 42.
        for (int i = 0; i < 7; ++i) {
            const double angle = i * 2 * std::numbers::pi / 7;
            painter.drawEllipse(QPointF(128 + 78 * std::cos(angle), 90 + 42 * std::sin(angle)), 46,
                                40);
        }
        // The centre ellipse keeps the same brush but has no outline, so it hides the puffs' inner
        // outlines and only the scalloped rim shows.
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(128, 90), 84, 48);
        // Two shrinking bubbles trailing down and to the left.
        painter.setPen(edge(QColor(230, 230, 240), 4));
        painter.drawEllipse(QPointF(70, 190), 22, 18);
        painter.drawEllipse(QPointF(40, 228), 13, 11);
        break;
    }
}

// Variants 2, 3 and 5 have their own fill; 0, 1, 4 and any other value get the glossy heart, and
// variant 4 adds an arrow afterwards.
void drawHeart(QPainter& painter, int variant) {
    const QColor color = pick(kBright, variant == 0 ? 0 : variant);
    const QRectF box(18, 28, 220, 200);
    switch (variant) {
    case 2: // two hearts
        painter.setPen(edge(color, 3));
        painter.setBrush(glossy(color, QRectF(8, 20, 160, 150)));
        // The second heart, in a fixed colour, is drawn later and lower right, so it overlaps the
        // first.
        painter.drawPath(heartPath(QRectF(8, 20, 160, 150)));
        painter.setBrush(glossy(QColor(0xe6, 0x39, 0x46), QRectF(92, 90, 156, 146)));
        painter.drawPath(heartPath(QRectF(92, 90, 156, 146)));
        break;
    case 3: // only the outline: see-through inside
        painter.setPen(QPen(color, 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The box is inset by 10 on each side so the 18-wide stroke stays within the picture.
        painter.drawPath(heartPath(box.adjusted(10, 10, -10, -10)));
        break;
    case 5: { // rainbow
        QLinearGradient rainbow(box.topLeft(), box.bottomRight());
        // Six stops at 0, 0.2, …, 1 take palette entries 0 to 5 along the diagonal.
        for (int i = 0; i < 6; ++i) rainbow.setColorAt(i / 5.0, pick(kBright, i));
        painter.setPen(edge(QColor(120, 40, 120), 3));
        painter.setBrush(rainbow);
        painter.drawPath(heartPath(box));
        break;
    }
    default:
        painter.setPen(edge(color, 4));
        painter.setBrush(glossy(color, box));
        painter.drawPath(heartPath(box));
        break;
    }
    // Drawn after the heart, so the shaft and head lie on top of it.
    if (variant == 4) { // with an arrow through it
        painter.setPen(QPen(QColor(0x8b, 0x5a, 0x2b), 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10, 220), QPointF(236, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x70, 0x70, 0x70));
        painter.drawPolygon(QPolygonF({QPointF(250, 28), QPointF(212, 46), QPointF(230, 64)}));
    }
    // A translucent shine arc on the upper left, from 100 to 170 degrees; the hollow outline
    // variant skips it.
    if (variant != 3) {
        painter.setPen(QPen(QColor(255, 255, 255, 170), 10, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(44, 52, 80, 80), 100 * 16, 70 * 16);
    }
}

// Both loops and both tails are built mirrored by side = -1 and side = 1 and gathered into one
// path, so a single stroke and gradient cover the whole bow.
void drawBow(QPainter& painter, int variant) {
    const QColor color = pick(kBright, variant);
    QPainterPath loops;
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(128, 118);
        loop.cubicTo(128 + side * 60, 10, 128 + side * 140, 30, 128 + side * 118, 118);
        loop.cubicTo(128 + side * 120, 200, 128 + side * 60, 200, 128, 128);
        loops.addPath(loop);
        QPainterPath tail;
        tail.moveTo(128, 130);
        tail.lineTo(128 + side * 40, 250);
        tail.lineTo(128 + side * 66, 228);
        tail.lineTo(128 + side * 18, 128);
        loops.addPath(tail);
    }
    painter.setPen(edge(color, 3));
    painter.setBrush(glossy(color, loops.boundingRect()));
    painter.drawPath(loops);
    // Variants 3 and above get white dots clipped to the bow: rows every 28 units, with every
    // other row shifted by 14 to stagger them.
    if (variant >= 3) {
        painter.save();
        painter.setClipPath(loops);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        for (int y = 0; y < 256; y += 28)
            for (int x = (y / 28) % 2 * 14; x < 256; x += 28)
                painter.drawEllipse(QPointF(x, y), 6, 6);
        painter.restore();
    }
    // The knot is drawn last so it hides where the loops and tails meet, between (128, 118) and
    // (128, 130).
    painter.setPen(edge(color, 3));
    painter.setBrush(glossy(color.darker(115), QRectF(104, 96, 48, 56)));
    painter.drawRoundedRect(QRectF(106, 98, 44, 54), 14, 14);
}

// Odd variants draw a leaf first so the petals overlap its base.
void drawFlower(QPainter& painter, int variant) {
    const QColor color = pick(kBright, variant);
    if (variant % 2) {
        QPainterPath leaf;
        leaf.moveTo(128, 128);
        leaf.cubicTo(180, 150, 230, 210, 250, 250);
        leaf.cubicTo(190, 240, 140, 200, 128, 128);
        painter.setPen(edge(QColor(0x2e, 0x9d, 0x4e), 2));
        painter.setBrush(banded(QColor(0x2e, 0x9d, 0x4e), leaf.boundingRect()));
        painter.drawPath(leaf);
    }
    const QPointF centre(128, 118);
    // Petal width shrinks as the count grows: variant 0 gives 5 petals 68 wide, and variant 3
    // gives 8 petals 48.5 wide.
    const int petals = 5 + variant;
    painter.setPen(edge(color, 2));
    painter.setBrush(glossy(color.lighter(115), QRectF(20, 10, 216, 216)));
    painter.drawPath(petalRing(centre, petals, 104, 260.0 / petals + 16));
    // Variants 3 and above add a shorter, lighter inner ring on top.
    if (variant >= 3) {
        painter.setBrush(glossy(color.lighter(150), QRectF(60, 50, 136, 136)));
        painter.drawPath(petalRing(centre, petals, 62, 180.0 / petals + 10));
    }
    painter.setPen(edge(kYellow, 2));
    // Variant 2 gets a fixed dark centre; the others get yellow.
    painter.setBrush(
        glossy(variant == 2 ? QColor(0x6b, 0x3e, 0x26) : kYellow, QRectF(96, 86, 64, 64)));
    painter.drawEllipse(centre, 28, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // Twelve faint seed dots, 30 degrees apart on a circle of radius 16.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * 16, 2.5, 2.5);
    }
}

} // namespace decoration
