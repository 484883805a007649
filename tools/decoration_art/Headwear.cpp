// What goes on the head: hats, crowns, wigs and headdresses.
#include "Art.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace decoration {
namespace {

const Palette kHats = {0xff1c1c1c, 0xff8b5a2b, 0xff2e86de, 0xffc0392b, 0xffe9c46a, 0xff5b2c6f};
const Palette kGems = {0xffc0392b, 0xff2471a3, 0xff1e8449, 0xff8e44ad, 0xffd35400, 0xffc0392b};
const Palette kWigs = {0xffe8c872, 0xff151515, 0xff6b3e26, 0xffb03a1a, 0xffff7eb6, 0xff4aa3df};
const QColor kGold(0xd4, 0xaf, 0x37);

// Leaves the pen as edge(color, 3). The top hat and the sun hat keep using that pen for the crown
// they draw next.
void brim(QPainter& painter, const QRectF& box, QColor color) {
    painter.setPen(edge(color, 3));
    painter.setBrush(banded(color, box));
    painter.drawEllipse(box);
}

// Twelve balls at 30-degree steps, each 0.55 × radius from centre with radius / 2, together form
// one fluffy ball. The pen is left as NoPen.
void pompom(QPainter& painter, QPointF centre, double radius, QColor color) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55;
        painter.setBrush(
            glossy(color, QRectF(at.x() - radius / 2, at.y() - radius / 2, radius, radius)));
        painter.drawEllipse(at, radius / 2, radius / 2);
    }
}

} // namespace

void drawHat(QPainter& painter, int variant) {
    const QColor color = pick(kHats, variant);
    const QColor band = pick(kGems, variant);
    // Switches on variant itself: 0 to 4 pick a shape, and any other value falls to the witch's
    // hat.
    switch (variant) {
    case 0: // top hat
        // The brim goes first so the crown covers its back half. The band rect overlaps the
        // crown's lower end.
        brim(painter, QRectF(12, 180, 232, 48), color);
        painter.setBrush(banded(color, QRectF(60, 30, 136, 176)));
        painter.drawRect(QRectF(62, 30, 132, 176));
        painter.setBrush(band);
        painter.drawRect(QRectF(62, 160, 132, 28));
        break;
    case 1: { // cowboy hat
        QPainterPath crown;
        crown.moveTo(64, 170);
        // The two top curves meet at (128, 80). The rim is drawn after the crown and covers its
        // base, and the band line comes last.
        crown.cubicTo(54, 40, 110, 60, 128, 80);
        crown.cubicTo(146, 60, 202, 40, 192, 170);
        crown.closeSubpath();
        QPainterPath rim;
        rim.moveTo(6, 130);
        rim.cubicTo(40, 200, 216, 200, 250, 130);
        rim.cubicTo(240, 230, 16, 230, 6, 130);
        painter.setPen(edge(color, 3));
        painter.setBrush(banded(color, crown.boundingRect()));
        painter.drawPath(crown);
        painter.setBrush(banded(color.darker(110), rim.boundingRect()));
        painter.drawPath(rim);
        painter.setPen(QPen(band, 12));
        painter.drawLine(QPointF(62, 160), QPointF(194, 160));
        break;
    }
    case 2: { // party cone
        QPainterPath cone;
        cone.moveTo(128, 28);
        cone.lineTo(206, 226);
        cone.quadTo(128, 250, 50, 226);
        cone.closeSubpath();
        painter.setPen(edge(color, 3));
        painter.setBrush(glossy(color, cone.boundingRect()));
        painter.drawPath(cone);
        // save and restore undo the clip, so the pompom at the tip is not cut by the cone. Each
        // stripe rises 60 pixels across the width, one every 34 pixels.
        painter.save();
        painter.setClipPath(cone);
        painter.setPen(QPen(QColor(0xff, 0xd1, 0x66), 14));
        for (int i = 0; i < 8; ++i) painter.drawLine(QPointF(0, 60 + i * 34), QPointF(256, i * 34));
        painter.restore();
        pompom(painter, QPointF(128, 30), 30, QColor(0xff, 0x6f, 0x91));
        break;
    }
    case 3: // knitted beanie
        painter.setPen(edge(color, 3));
        painter.setBrush(glossy(color, QRectF(30, 40, 196, 200)));
        // Angles are in sixteenths of a degree, so 0 to 180 × 16 takes the upper half of an
        // ellipse centred at y 190: a dome from y 50 down to the cuff.
        painter.drawChord(QRectF(30, 50, 196, 280), 0, 180 * 16);
        painter.setBrush(banded(color.darker(120), QRectF(24, 170, 208, 56)));
        painter.drawRoundedRect(QRectF(24, 170, 208, 56), 20, 20);
        painter.setPen(QPen(color.darker(150), 3));
        for (int x = 40; x < 224; x += 14) painter.drawLine(QPointF(x, 176), QPointF(x, 220));
        pompom(painter, QPointF(128, 44), 40, QColor(245, 245, 240));
        break;
    case 4: // straw sun hat
        brim(painter, QRectF(4, 120, 248, 110), color);
        painter.setBrush(glossy(color, QRectF(64, 40, 128, 140)));
        painter.drawChord(QRectF(64, 50, 128, 200), 0, 180 * 16);
        painter.setPen(QPen(color.darker(130), 2));
        // Each ring shrinks by 10 in width and 5 in height while moving by half that, so all
        // twenty stay centred on (128, 175), the brim's centre. For example, i = 19 gives a 26 × 3
        // ellipse.
        for (int i = 0; i < 20; ++i)
            painter.drawArc(QRectF(20 + i * 5, 126 + i * 2.5, 216 - i * 10, 98 - i * 5), 0,
                            360 * 16);
        painter.setPen(QPen(band, 14));
        painter.drawLine(QPointF(66, 146), QPointF(190, 146));
        break;
    default: { // witch's hat
        QPainterPath cone;
        cone.moveTo(70, 190);
        cone.cubicTo(96, 120, 120, 60, 190, 18);
        cone.cubicTo(160, 80, 170, 140, 186, 190);
        cone.closeSubpath();
        // The brim is drawn before the cone so the cone covers it, and the gold band goes over
        // both.
        brim(painter, QRectF(8, 170, 240, 56), color);
        painter.setPen(edge(color, 3));
        painter.setBrush(banded(color, cone.boundingRect()));
        painter.drawPath(cone);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kGold);
        painter.drawRect(QRectF(72, 164, 114, 20));
        break;
    }
    }
}

void drawImperialcrown(QPainter& painter, int variant) {
    const QColor metal = variant == 5 ? QColor(0xc8, 0xcc, 0xd4) : kGold;
    // points is 3, 4, 5, 5, 6 and 7 for variants 0 to 5.
    const int points = 3 + variant % 3 + (variant >= 3 ? 2 : 0);
    QPainterPath crown;
    crown.moveTo(30, 200);
    crown.lineTo(24, 70);
    for (int i = 0; i < points; ++i) {
        // Each point spans an equal slice of x 24 to 232. The outline dips to y 130 at the slice's
        // middle and rises to a spike at its right edge.
        const double left = 24 + 208.0 * i / points, right = 24 + 208.0 * (i + 1) / points;
        crown.lineTo((left + right) / 2, 130);
        crown.lineTo(right, 70);
    }
    crown.lineTo(226, 200);
    crown.closeSubpath();
    painter.setPen(edge(metal, 3));
    painter.setBrush(glossy(metal, crown.boundingRect()));
    painter.drawPath(crown);
    painter.setBrush(banded(metal.darker(110), QRectF(24, 190, 208, 40)));
    painter.drawRoundedRect(QRectF(24, 188, 208, 40), 8, 8);
    // Places points + 1 pearls, one on every spike, including both ends at x 24 and 232. The pen
    // is still the metal edge.
    for (int i = 0; i <= points; ++i) {
        const QPointF tip(24 + 208.0 * i / points, 64);
        painter.setBrush(
            glossy(QColor(0xf5, 0xf0, 0xe6), QRectF(tip.x() - 10, tip.y() - 10, 20, 20)));
        painter.drawEllipse(tip, 10, 10);
    }
    for (int i = 0; i < 5; ++i) {
        const QColor gem = pick(kGems, variant + i);
        const QRectF box(44 + i * 36, 196, 24, 24);
        painter.setBrush(glossy(gem, box));
        // Even places get a four-pointed star, and odd places a round stone.
        if (i % 2)
            painter.drawEllipse(box);
        else
            painter.drawPath(starPath(box.center(), 14, 7, 4));
    }
    if (variant >= 3) {
        painter.setBrush(glossy(metal, QRectF(108, 4, 40, 40)));
        painter.drawEllipse(QPointF(128, 30), 18, 18);
        painter.setBrush(metal);
        painter.drawRect(QRectF(124, 2, 8, 20));
    }
}

void drawWig(QPainter& painter, int variant) {
    const QColor hair = pick(kWigs, variant);
    QPainterPath shape;
    // The outline goes round the head, then back in through a notch from x 80 to 176 below y 120,
    // which leaves the face open.
    shape.moveTo(40, 250);
    shape.cubicTo(-10, 120, 30, 10, 128, 10);
    shape.cubicTo(226, 10, 266, 120, 216, 250);
    shape.lineTo(180, 250);
    shape.lineTo(176, 120);
    shape.lineTo(80, 120);
    shape.lineTo(76, 250);
    shape.closeSubpath();
    painter.setPen(edge(hair, 3));
    painter.setBrush(glossy(hair, shape.boundingRect()));
    painter.drawPath(shape);
    if (variant % 2) {
        // Curls round the outline.
        painter.setPen(edge(hair, 2));
        for (int i = 0; i < 26; ++i) {
            // 26 curls sit on an ellipse about (128, 130), from 0.95π to 2.05π. With y growing
            // downwards, these angles pass over the top and end just below centre on each side.
            const double angle = std::numbers::pi * (0.95 + i * 1.1 / 25);
            const QPointF at(128 + 112 * std::cos(angle), 130 + 118 * std::sin(angle));
            painter.setBrush(glossy(hair, QRectF(at.x() - 18, at.y() - 18, 36, 36)));
            painter.drawEllipse(at, 18, 18);
        }
    } else {
        painter.save();
        painter.setClipPath(shape);
        painter.setPen(QPen(hair.darker(140), 2));
        for (int i = 0; i < 24; ++i) {
            QPainterPath strand;
            strand.moveTo(128, 14);
            // Strands fan out from (128, 14), 16 pixels apart at their middle control points. The
            // clip keeps them inside the outline, and restore removes it before the fringe.
            strand.cubicTo(128 + (i - 12) * 8, 60, 128 + (i - 12) * 16, 140, 128 + (i - 12) * 12,
                           256);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(strand);
        }
        painter.restore();
    }
    // Fringe over the face's opening.
    painter.setPen(edge(hair, 2));
    painter.setBrush(banded(hair, QRectF(70, 60, 116, 80)));
    QPainterPath fringe;
    fringe.moveTo(70, 130);
    // Five scallops, 23 pixels apart, starting at x 70, with ends alternating between y 130 and
    // 118. The closing cubic arches back over the top to x 70.
    for (int i = 0; i < 5; ++i) fringe.quadTo(82 + i * 23, 60, 93 + i * 23, 130 - (i % 2) * 12);
    fringe.lineTo(186, 130);
    fringe.cubicTo(186, 50, 70, 50, 70, 130);
    painter.drawPath(fringe);
}

void drawHeaddress(QPainter& painter, int variant) {
    const QColor gem = pick(kGems, variant);
    // No default case, so variants outside 0 to 5 draw nothing.
    switch (variant) {
    case 0: { // tiara
        const QColor silver(0xd6, 0xda, 0xe2);
        QPainterPath tiara;
        tiara.moveTo(20, 200);
        tiara.cubicTo(60, 150, 90, 120, 128, 40);
        tiara.cubicTo(166, 120, 196, 150, 236, 200);
        tiara.cubicTo(180, 170, 76, 170, 20, 200);
        painter.setPen(edge(silver, 3));
        painter.setBrush(glossy(silver, tiara.boundingRect()));
        painter.drawPath(tiara);
        painter.setBrush(glossy(gem, QRectF(108, 90, 40, 50)));
        painter.drawPath(dropPath(QPointF(128, 90), 36, 50));
        for (int i = 0; i < 6; ++i)
            sparkle(painter, QPointF(50 + i * 31, 176 - (i % 2) * 14), 7, Qt::white);
        break;
    }
    case 1: // flower crown
    case 4:
        painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 8));
        painter.setBrush(Qt::NoBrush);
        // The vine is an arc of the ellipse centred (128, 180) with radii 118 and 100, from 20 to
        // 160 degrees. The flowers sit on the same ellipse at 1.1π to 1.9π, which with y downwards
        // is 18 to 162 degrees, so they cover the vine's ends.
        painter.drawArc(QRectF(10, 80, 236, 200), 20 * 16, 140 * 16);
        for (int i = 0; i < 7; ++i) {
            const double angle = std::numbers::pi * (1.1 + i * 0.8 / 6);
            const QPointF at(128 + 118 * std::cos(angle), 180 + 100 * std::sin(angle));
            const QColor petal = pick(kGems, variant + i);
            painter.setPen(Qt::NoPen);
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * std::numbers::pi / 5;
                // Five petals of radius 10, 11 pixels from each flower's centre at 72-degree
                // steps, with a yellow centre drawn on top.
                const QPointF c = at + QPointF(std::cos(a), std::sin(a)) * 11;
                painter.setBrush(
                    glossy(petal.lighter(130), QRectF(c.x() - 10, c.y() - 10, 20, 20)));
                painter.drawEllipse(c, 10, 10);
            }
            painter.setBrush(QColor(0xff, 0xd1, 0x66));
            painter.drawEllipse(at, 6, 6);
        }
        break;
    case 2: // feathered band
        // Three feathers rotated about (170, 170), at −10, 10 and 30 degrees, drawn before the
        // gold band so the band hides their bases.
        for (int i = 0; i < 3; ++i) {
            painter.save();
            painter.translate(170, 170);
            painter.rotate(-10 + i * 20);
            painter.setPen(edge(gem, 2));
            painter.setBrush(
                banded(pick(kGems, variant + i).lighter(120), QRectF(-18, -160, 36, 160)));
            painter.drawEllipse(QRectF(-16, -160, 32, 150));
            painter.setPen(QPen(gem.darker(160), 2));
            painter.drawLine(QPointF(0, -150), QPointF(0, 0));
            painter.restore();
        }
        painter.setPen(edge(kGold, 3));
        painter.setBrush(banded(kGold, QRectF(0, 170, 256, 34)));
        painter.drawRect(QRectF(0, 170, 256, 30));
        break;
    case 3:   // bunny ears
    case 5: { // cat ears
        const QColor fur = variant == 3 ? QColor(250, 250, 250) : QColor(40, 40, 40);
        const QColor inner = QColor(0xff, 0x9e, 0xc7);
        // side mirrors each ear about x 128. Bunny ears are ellipses centred at x 72 and 184; cat
        // ears are triangles leaning outwards.
        for (int side : {-1, 1}) {
            QPainterPath ear, lining;
            if (variant == 3) {
                ear.addEllipse(QRectF(128 + side * 56 - 26, 10, 52, 180));
                lining.addEllipse(QRectF(128 + side * 56 - 13, 34, 26, 130));
            } else {
                ear.moveTo(128 + side * 20, 180);
                ear.lineTo(128 + side * 100, 40);
                ear.lineTo(128 + side * 110, 190);
                ear.closeSubpath();
                lining.moveTo(128 + side * 44, 170);
                lining.lineTo(128 + side * 96, 84);
                lining.lineTo(128 + side * 98, 172);
                lining.closeSubpath();
            }
            painter.setPen(edge(fur, 3));
            painter.setBrush(glossy(fur, ear.boundingRect()));
            painter.drawPath(ear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(inner);
            painter.drawPath(lining);
        }
        // The headband arc is stroked last, with round caps, over the ears' lower ends.
        painter.setPen(QPen(gem, 14, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(20, 170, 216, 160), 20 * 16, 140 * 16);
        break;
    }
    }
}

} // namespace decoration
