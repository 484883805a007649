#include "scene/PathData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace ornell {
namespace {

// The path's elements as "M x,y", "L x,y" and "C c1 c2 end", numbers rounded to three
// decimals: close enough to show every point the reader placed.
QString describe(const QPainterPath& path) {
    const auto point = [](const QPainterPath::Element& e) {
        const auto number = [](double v) {
            return QString::number(std::round(v * 1000) / 1000 + 0.0);
        };
        return number(e.x) + u',' + number(e.y);
    };
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts << u'M' + point(e);
        } else if (e.isLineTo()) {
            parts << u'L' + point(e);
        } else {
            parts << u'C' + point(e) + u' ' + point(path.elementAt(i + 1)) + u' ' +
                         point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return parts.join(u' ');
}

struct ReadCase {
    const char* text;
    const char* elements;
};

// Names the case in test listings by its text, control characters shown escaped.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << QString::fromLatin1(c.text).toUtf8().toPercentEncoding(" ,.-+").toStdString();
}

class PathCommands : public testing::TestWithParam<ReadCase> {};

TEST_P(PathCommands, PlaceTheirPointsAsSvgDoes) {
    const QPainterPath path = readPathData(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(describe(path), QString::fromLatin1(GetParam().elements)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    PathData, PathCommands,
    testing::Values(
        ReadCase{"M10,20 L30,40", "M10,20 L30,40"},
        ReadCase{"m10 20 l5 5 l-10 0", "M10,20 L15,25 L5,25"},
        ReadCase{"M0 0 H10 V20 h-5 v-5", "M0,0 L10,0 L10,20 L5,20 L5,15"},
        // Further groups repeat the command; after a move they are lines.
        ReadCase{"M0,0 C1,2 3,4 5,6 7,8 9,10 11,12", "M0,0 C1,2 3,4 5,6 C7,8 9,10 11,12"},
        ReadCase{"M1,1 c1,0 2,1 2,2 1,0 2,1 2,2", "M1,1 C2,1 3,2 3,3 C4,3 5,4 5,5"},
        ReadCase{"M0,0 10,0 10,10", "M0,0 L10,0 L10,10"},
        ReadCase{"m1,1 2,0 0,2", "M1,1 L3,1 L3,3"}, ReadCase{"M0,0 L1,1 2,2", "M0,0 L1,1 L2,2"},
        // The smooth curve mirrors the last control point, or starts at the current point.
        ReadCase{"M0,0 C0,10 10,10 10,0 S20,-10 20,0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        ReadCase{"M0,0 c0,10 10,10 10,0 s10,-10 10,0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        ReadCase{"M0,0 S10,10 20,0", "M0,0 C0,0 10,10 20,0"},
        ReadCase{"M0,0 L5,5 S10,10 20,0", "M0,0 L5,5 C5,5 10,10 20,0"},
        // Quadratic curves are read and skipped; the current point stays.
        ReadCase{"M0,0 Q5,5 10,0 T20,0 L10,10", "M0,0 L10,10"},
        ReadCase{"M0,0 q5,5 10,0 t10,0 30,0 l10,10", "M0,0 L10,10"},
        // A close returns to the subpath's start; drawing on starts a subpath there.
        ReadCase{"M0,0 L10,0 L10,10 Z L20,20", "M0,0 L10,0 L10,10 L0,0 M0,0 L20,20"},
        ReadCase{"m5,5 l10,0 z m1,1 l1,0", "M5,5 L15,5 L5,5 M6,6 L7,6"},
        ReadCase{"M0,0 L10,0 L0,0 z", "M0,0 L10,0 L0,0"},
        // Separators: blanks, commas, or none where a sign or a second point starts a number.
        ReadCase{"M-1-2L.5.5", "M-1,-2 L0.5,0.5"},
        ReadCase{"  M +1 , +2  L 3.25,,4.", "M1,2 L3.25,4"},
        // Carriage returns, line feeds and tabs are removed, not read as separators.
        ReadCase{"M1\r\n0,2\tL3,4\r\n", "M10,2 L3,4"},
        // Arcs: SVG's endpoint form, drawn as quarter-turn cubic pieces.
        ReadCase{"M0,0 A10,10 0 0 1 20,0",
                 "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        ReadCase{"M0,0 A10,10 0 0 0 20,0", "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0"},
        ReadCase{"M0,0 a10,10 0 0120,0",
                 "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        ReadCase{"M0,0 A10,10 45 0 1 20,0",
                 "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        // Radii too small for the two points grow until they reach.
        ReadCase{"M0,0 A1,1 0 0 0 20,0", "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0"},
        ReadCase{"M0,0 A0,5 0 0 1 10,0", "M0,0 L10,0"},
        ReadCase{"M5,5 A10,10 0 0 1 5,5 L6,6", "M5,5 L6,6"},
        // A path may start without a move: it starts at the origin.
        ReadCase{"L3,4", "M0,0 L3,4"}));

TEST(PathData, LargeArcTakesTheLongWayRound) {
    const QPainterPath small = readPathData(u"M0,0 A10,10 0 0 1 10,10");
    const QPainterPath large = readPathData(u"M0,0 A10,10 0 1 1 10,10");
    EXPECT_EQ(small.elementCount(), 1 + 3);
    EXPECT_EQ(large.elementCount(), 1 + 3 * 3);
    for (const QPainterPath& arc : {small, large})
        EXPECT_EQ(arc.currentPosition(), QPointF(10, 10));
    EXPECT_NEAR(small.boundingRect().width(), 10, 1e-9);
    EXPECT_NEAR(large.boundingRect().width(), 20, 1e-3);
    EXPECT_NEAR(large.boundingRect().height(), 20, 1e-3);
}

TEST(PathData, FillsByTheNonzeroRule) {
    // Two squares turning the same way: the inner one stays filled.
    const QPainterPath path = readPathData(u"M0,0 L10,0 L10,10 L0,10 Z M2,2 L8,2 L8,8 L2,8 Z");
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    EXPECT_TRUE(path.contains(QPointF(5, 5)));
}

TEST(PathData, MalformedTextGivesAnEmptyPath) {
    const std::vector<QString> malformed{
        QString(),
        QStringLiteral("   "),
        QStringLiteral("L"),
        QStringLiteral("M10"),
        QStringLiteral("M10,"),
        QStringLiteral("M1,2 L3"),
        QStringLiteral("M1,2 C1,2,3,4,5"),
        QStringLiteral("M1,2 C1,2 3,4 5,6 7"),
        QStringLiteral("X1,2"),
        QStringLiteral("M1,2 #"),
        QStringLiteral("10,20"),
        QStringLiteral("M1,2 L3,4 Z 5,6"),
        QStringLiteral("M1e5,2"),
        QStringLiteral("M1,2 L.,3"),
        QStringLiteral("M-,2"),
        QStringLiteral("M1,2 A1,1 0 2 0 3,3"),
        QStringLiteral("M1,2 A1,1 0 0 0"),
        QStringLiteral("M1,2 L3,4\u00e9"),
        QStringLiteral("M1000001,0 L0,0"),
        QStringLiteral("M0,0 L") + QString(400, u'9') + QStringLiteral(",0"),
        // Every number is within bounds, but the points they add up to are not.
        QStringLiteral("m999999,0 2,0"),
        // Too long, though each command alone is sound.
        QStringLiteral("M0,0") + QString(1 << 20, u' '),
        // Too many points: every arc adds two cubic pieces.
        QStringLiteral("M0,0") + QStringLiteral("a1,1 0 0 0 2,0").repeated(50000),
    };
    for (const QString& text : malformed)
        EXPECT_EQ(readPathData(text).elementCount(), 0) << text.left(60).toStdString();
}

TEST(PathData, WritesAbsolutePointsWithThreeDecimals) {
    QPainterPath path;
    path.moveTo(1.5, -2);
    path.lineTo(10.12345, 0.0004);
    path.cubicTo(1, 2, 3, 4, 5, 6);
    path.closeSubpath();
    path.moveTo(20, 20);
    path.lineTo(30, 20);
    path.lineTo(-0.0001, 7);
    EXPECT_EQ(writePathData(path), QStringLiteral("M1.500,-2.000 L10.123,0.000 C1.000,2.000 "
                                                  "3.000,4.000 5.000,6.000 Z M20.000,20.000 "
                                                  "L30.000,20.000 L0.000,7.000"));
    EXPECT_EQ(writePathData(path, PathCoordinates::Relative),
              QStringLiteral("m1.500,-2.000 l8.623,2.000 c-9.123,2.000 -7.123,4.000 "
                             "-5.123,6.000 z m18.500,22.000 l10.000,0.000 l-30.000,-13.000"));
}

TEST(PathData, WrittenPathsReadBackToTheSamePoints) {
    QPainterPath path;
    path.addEllipse(QRectF(3.25, 4.5, 120.125, 80.75));
    path.addRect(QRectF(-10, -20, 30, 40));
    path.moveTo(0.3333, 0.6667);
    path.cubicTo(10.0001, 20.0002, 30.0003, -40.0004, 50.0005, 60.0006);
    path.lineTo(5, 5);
    for (const PathCoordinates coordinates :
         {PathCoordinates::Absolute, PathCoordinates::Relative}) {
        const QPainterPath back = readPathData(writePathData(path, coordinates));
        ASSERT_EQ(back.elementCount(), path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element a = path.elementAt(i), b = back.elementAt(i);
            EXPECT_EQ(a.type, b.type) << i;
            EXPECT_NEAR(a.x, b.x, 0.0005 + 1e-9) << i;
            EXPECT_NEAR(a.y, b.y, 0.0005 + 1e-9) << i;
        }
    }
}

TEST(PathData, WritesNothingForPointsThatAreNotNumbers) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(1, 1);
    path.setElementPositionAt(1, std::nan(""), 1);
    EXPECT_EQ(writePathData(path), QString());
}

} // namespace
} // namespace ornell
