/*
 * Tests the draw-object functions without any window: creation of each kind, hit tests, rotation,
 * extension, grip drags, bounds, painting onto bitmaps, and writing and reading the clipboard text
 * format. everyKind builds one object of each kind at a common place, and several tests loop over
 * it so that every kind is covered. The painting tests compare exact pixels. The text tests feed
 * good, damaged and oversized input and expect an all-or-nothing result, where any bad part yields
 * no objects at all; they also check the limits on picture size, total pixels, object count and
 * text length.
 */
#include "DrawObjectPrint.h"
#include "dialogs/DrawObject.h"
#include "dialogs/DrawObjectPaint.h"
#include "dialogs/DrawObjectText.h"
#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QByteArray>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace ornell {
namespace {

constexpr Color32 kGrey = 0xFF808080;
// The common place where every object built here starts unless a test moves it.
const QPointF kPlace(20, 20);

QImage smallPicture() {
    Bitmap32 picture(3, 2, 0xFF102030);
    // One half-transparent pixel, so that round trips and painting also exercise alpha.
    picture.SetPixel(2, 1, 0x80FF0000);
    return ToQImage(picture);
}

// Objects come in kDrawObjectKinds order; by the order the dialog test checks, index 0 is a line,
// 3 a rectangle and 6 a star.
std::vector<DrawObject> everyKind() {
    std::vector<DrawObject> objects;
    for (DrawObjectKind kind : kDrawObjectKinds)
        objects.push_back(newDrawObject(kind, kPlace, smallPicture()));
    return objects;
}

TEST(DrawObjectKinds, NewObjectsStartAtThePlaceGreenUnlessALine) {
    for (const DrawObject& object : everyKind()) {
        const auto kind = static_cast<int>(object.kind);
        // Strokes and grips may reach past the place, so the top-left of the bounds only has to be
        // within 30 of it.
        EXPECT_LT(QLineF(drawObjectBounds(object).topLeft(), kPlace).length(), 30)
            << "kind " << kind;
        // Lines get no fill; every other kind starts with the half-transparent green 0x8030FF88.
        EXPECT_EQ(object.fill.rgba(), object.kind == DrawObjectKind::Line ? 0u : 0x8030FF88u)
            << "kind " << kind;
        EXPECT_TRUE(isBoxKind(object.kind) || hasValidPointCount(object.kind, object.points.size()))
            << "kind " << kind;
        // A point 30 % along each kind's own path must hit that object within 1 pixel.
        EXPECT_TRUE(hitsDrawObject(object, drawObjectPath(object).pointAtPercent(0.3), 1))
            << "kind " << kind;
    }
    const DrawObject picture = newDrawObject(DrawObjectKind::Picture, kPlace, smallPicture());
    EXPECT_EQ(picture.box, QRectF(20, 20, 3, 2)) << "a picture object takes its picture's size";
}

TEST(DrawObjectKinds, HitsInsideFilledShapesAndNearOutlinesOnly) {
    const DrawObject rectangle = newDrawObject(DrawObjectKind::Rectangle, {0, 0});
    EXPECT_TRUE(hitsDrawObject(rectangle, {60, 40}, 2));
    // The default box ends at x 120, so x 122 is 2 beyond it, which is inside the tolerance of 2;
    // x 130 is not.
    EXPECT_TRUE(hitsDrawObject(rectangle, {122, 40}, 2)) << "just outside the outline";
    EXPECT_FALSE(hitsDrawObject(rectangle, {130, 40}, 2));
    const DrawObject line = newDrawObject(DrawObjectKind::Line, {0, 0});
    EXPECT_TRUE(hitsDrawObject(line, {60, 30}, 2));
    // A line is hit only near its stroke; (60, 10) is off it even though a filled shape there
    // would count.
    EXPECT_FALSE(hitsDrawObject(line, {60, 10}, 2)) << "a line has no inside";
}

TEST(DrawObjectKinds, TurningABoxSetsItsAngleAndTurningPointsMovesThem) {
    DrawObject rectangle = newDrawObject(DrawObjectKind::Rectangle, {0, 0});
    rotateDrawObject(rectangle, 90);
    EXPECT_DOUBLE_EQ(rectangle.angle, 90);
    // A box kind keeps its box and only records the angle, while its path turns.
    EXPECT_EQ(rectangle.box, QRectF(0, 0, 120, 80)) << "the box itself stays";
    const QRectF turned = drawObjectPath(rectangle).boundingRect();
    EXPECT_NEAR(turned.width(), 80, 1e-9);
    // Turned by 90°, the 120 × 80 path's bounding rectangle becomes 80 × 120.
    EXPECT_NEAR(turned.height(), 120, 1e-9);

    DrawObject line = newDrawObject(DrawObjectKind::Line, {0, 0});
    line.points = {{0, 0}, {100, 0}};
    // Point kinds are turned about their middle: (0, 0)–(100, 0) turns about (50, 0) into (50,
    // −50)–(50, 50).
    rotateDrawObject(line, 90);
    EXPECT_NEAR(line.points[0].x(), 50, 1e-9);
    EXPECT_NEAR(line.points[0].y(), -50, 1e-9);
    EXPECT_NEAR(line.points[1].x(), 50, 1e-9);
    EXPECT_NEAR(line.points[1].y(), 50, 1e-9);
}

TEST(DrawObjectKinds, ExtendLengthensLinesAndWideBeziersAlongTheirEnd) {
    DrawObject line = newDrawObject(DrawObjectKind::Line, {0, 0});
    line.points = {{0, 0}, {30, 40}};
    // The last segment has length 50 and direction (0.6, 0.8), so extending by 50 moves the end to
    // (60, 80).
    extendDrawObject(line, 50);
    EXPECT_NEAR(line.points[1].x(), 60, 1e-9);
    EXPECT_NEAR(line.points[1].y(), 80, 1e-9);

    DrawObject wide = newDrawObject(DrawObjectKind::WideBezier, {0, 0});
    wide.points = {{0, 0}, {10, 0}, {20, 0}, {20, 10}};
    // The last segment runs from (20, 0) to (20, 10), straight down, so the end moves to (20, 60).
    extendDrawObject(wide, 50);
    EXPECT_EQ(wide.points.back(), QPointF(20, 60));

    DrawObject bezier = newDrawObject(DrawObjectKind::Bezier, {0, 0});
    const DrawObject before = bezier;
    extendDrawObject(bezier, 50);
    EXPECT_EQ(bezier, before) << "a plain Bezier is not a line";
}

TEST(DrawObjectKinds, DegenerateObjectsNeitherBreakNorVanish) {
    DrawObject line = newDrawObject(DrawObjectKind::Line, {0, 0});
    line.points = {{10, 10}, {10, 10}};
    extendDrawObject(line, 50);
    // A zero-length end has no direction, so extending must leave it as it is, with no division by
    // zero.
    EXPECT_EQ(line.points[1], QPointF(10, 10)) << "an end without a direction stays";
    rotateDrawObject(line, 45);
    EXPECT_NEAR(line.points[0].x(), 10, 1e-9);
    EXPECT_TRUE(hitsDrawObject(line, {11, 10}, 2)) << "a line of no length is hit where it is";

    DrawObject box = newDrawObject(DrawObjectKind::Ellipse, {5, 5});
    box.box = QRectF(5, 5, 0, 0);
    // Even a zero-sized box is hit within the tolerance.
    EXPECT_TRUE(hitsDrawObject(box, {5, 6}, 2));
    // Dragging a grip of a zero-sized box to its own position must leave the box unchanged.
    moveDrawObjectGrip(box, 2, {5, 5});
    EXPECT_EQ(box.box, QRectF(5, 5, 0, 0));

    DrawObject arrow = newDrawObject(DrawObjectKind::Arrow, {0, 0});
    arrow.points = {{3, 3}, {3, 3}};
    // Two equal points give an arrow no path, but it must still be hittable so that it can be
    // selected.
    EXPECT_TRUE(drawObjectPath(arrow).isEmpty());
    EXPECT_TRUE(hitsDrawObject(arrow, {3, 4}, 2));

    const Bitmap32 picture(8, 8, kGrey);
    // Painting degenerate objects must neither fail nor change the picture's size.
    EXPECT_EQ(drawObjectsOnto(picture, {line, box, arrow}).Width(), 8);
    EXPECT_TRUE(drawObjectsOnto(Bitmap32(), everyKind()).Empty()) << "nothing to draw on";
}

TEST(DrawObjectKinds, ABoxCornerDragKeepsTheOppositeCornerAlsoWhenTurned) {
    DrawObject rectangle = newDrawObject(DrawObjectKind::Rectangle, {0, 0});
    rectangle.angle = 30;
    // The test treats grip 0 as the corner opposite grip 2.
    const QPointF opposite = drawObjectGrips(rectangle)[0];
    // Moving the corner of a box turned by 30° must keep the opposite corner fixed in picture
    // space and leave the angle alone.
    moveDrawObjectGrip(rectangle, 2, drawObjectGrips(rectangle)[2] + QPointF(15, 25));
    const QPointF after = drawObjectGrips(rectangle)[0];
    EXPECT_NEAR(after.x(), opposite.x(), 1e-9);
    EXPECT_NEAR(after.y(), opposite.y(), 1e-9);
    EXPECT_DOUBLE_EQ(rectangle.angle, 30);
}

TEST(DrawObjectPaint, ObjectsAreDrawnInOrderAndLeaveOtherPixelsExact) {
    Bitmap32 picture(60, 40, kGrey);
    picture.SetPixel(59, 39, 0x40123456); // a see-through pixel no object covers
    DrawObject lower = newDrawObject(DrawObjectKind::Rectangle, {0, 0});
    // The lower rectangle covers 5..35 × 5..25 and the upper one 20..50 × 10..30, so (25, 15) lies
    // in both and (10, 10) only in the lower.
    lower.box = QRectF(5, 5, 30, 20);
    lower.fill = QColor(255, 0, 0);
    DrawObject upper = lower;
    upper.box = QRectF(20, 10, 30, 20);
    upper.fill = QColor(0, 0, 255);
    const Bitmap32 drawn = drawObjectsOnto(picture, {lower, upper});
    EXPECT_EQ(drawn.Pixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(drawn.Pixel(25, 15), 0xFF0000FFu) << "the later object is on top";
    EXPECT_EQ(drawn.Pixel(55, 35), kGrey);
    EXPECT_EQ(drawn.Pixel(59, 39), 0x40123456u);
    // (5, 5) is the lower rectangle's corner, so it shows the black outline, not the red fill.
    EXPECT_EQ(drawn.Pixel(5, 5), 0xFF000000u) << "the outline";
}

TEST(DrawObjectPaint, EveryKindDrawsInsideItsBoundsOnly) {
    constexpr Color32 kWhite = 0xFFFFFFFF;
    const Bitmap32 white(200, 160, kWhite);
    Bitmap32 sheet(600, 400, kWhite);
    for (DrawObject object : everyKind()) {
        const auto kind = static_cast<int>(object.kind);
        // Turned by 20° so the bounds have to include the rotation of box kinds.
        rotateDrawObject(object, 20);
        // A 3 × 2 picture covers too few pixels for the count below, so the picture is enlarged to
        // 60 × 40.
        if (object.kind == DrawObjectKind::Picture) object.box = QRectF(20, 20, 60, 40);
        const Bitmap32 drawn = drawObjectsOnto(white, {object});
        const QRect bounds = drawObjectBounds(object).toAlignedRect();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                if (drawn.Pixel(x, y) != kWhite) ++(bounds.contains(x, y) ? inside : outside);
        EXPECT_GT(inside, 10) << "kind " << kind;
        EXPECT_EQ(outside, 0) << "kind " << kind;
        // Lays the kinds out four to a row, 150 apart across and 130 down, on one sheet that can
        // be saved for viewing by eye.
        moveDrawObject(object, QPointF(kind % 4 * 150, kind / 4 * 130));
        sheet = drawObjectsOnto(sheet, {object});
    }
    if (const QByteArray path = qgetenv("ORNELL_DRAW_OBJECT_KINDS_SHOT"); !path.isEmpty())
        ToQImage(sheet).save(QString::fromLocal8Bit(path));
}

// ---- text

TEST(DrawObjectText, EveryKindReadsBackAsItWasWritten) {
    // Sets a fractional angle, a dash style, a thin width and a translucent stroke, so the format
    // must keep each exactly.
    std::vector<DrawObject> objects = everyKind();
    objects[3].angle = -37.25;
    objects[0].dash = Qt::DashDotLine;
    objects[0].width = 0.1;
    objects[6].stroke = QColor::fromRgba(0x12345678);
    const QString text = writeDrawObjects(objects);
    EXPECT_EQ(readDrawObjects(text), objects);
    // Trailing CR and LF and blank lines after the objects are ignored.
    EXPECT_EQ(readDrawObjects(text + QStringLiteral("\r\n\n")), objects) << "blank lines";
}

TEST(DrawObjectText, ForeignOrDamagedTextGivesNoObject) {
    const DrawObject star = newDrawObject(DrawObjectKind::Star, kPlace);
    const QString good = writeDrawObjects({star, newDrawObject(DrawObjectKind::Rectangle, kPlace)});
    // The first line of good text is the format header; several cases build bad objects after it.
    const QString header = good.section(u'\n', 0, 0) + u'\n';
    // Confirms the good text reads, so each case below fails only because of its own change.
    ASSERT_EQ(readDrawObjects(good).size(), 2u);
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"ordinary text", QStringLiteral("Hello, world\nline two")},
        {"another format", QStringLiteral("<svg><rect/></svg>")},
        {"header only in the second line", u'\n' + good},
        {"a newer version", QString(good).replace(QStringLiteral(" 1\n"), QStringLiteral(" 2\n"))},
        {"unknown kind", header + QStringLiteral("blob stroke=#ff000000")},
        {"kind without properties", header + QStringLiteral("rectangle")},
        {"unknown key", QString(good).replace(QStringLiteral(" width="), QStringLiteral(" wide="))},
        {"key twice",
         QString(good).replace(QStringLiteral(" dash=1"), QStringLiteral(" dash=1 dash=1"))},
        {"missing box", header + QStringLiteral("ellipse stroke=#ff000000 fill=#ff000000 "
                                                "width=1 dash=1 angle=0")},
        {"short colour",
         QString(good).replace(QStringLiteral("#ff000000"), QStringLiteral("#f000000"))},
        {"not a number",
         QString(good).replace(QStringLiteral("width=2"), QStringLiteral("width=two"))},
        {"infinite", QString(good).replace(QStringLiteral("width=2"), QStringLiteral("width=inf"))},
        {"not a number at all",
         QString(good).replace(QStringLiteral("angle=0"), QStringLiteral("angle=nan"))},
        {"far away", header + QStringLiteral("line stroke=#ff000000 fill=#ff000000 width=1 "
                                             "dash=1 points=0,0;1e300,0")},
        {"negative size", header + QStringLiteral("rectangle stroke=#ff000000 fill=#ff000000 "
                                                  "width=1 dash=1 box=0,0,-5,5 angle=0")},
        {"no such dash", QString(good).replace(QStringLiteral("dash=1"), QStringLiteral("dash=9"))},
        {"line of three points",
         header + QStringLiteral("line stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                 "points=0,0;1,1;2,2")},
        {"bezier of five points",
         header + QStringLiteral("bezier stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                 "points=0,0;1,1;2,2;3,3;4,4")},
        {"point of three numbers",
         header + QStringLiteral("point stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                 "points=0,0,0")},
        {"picture without a png",
         header + QStringLiteral("picture stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                 "box=0,0,1,1 angle=0")},
        {"picture that is not base64",
         header + QStringLiteral("picture stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                 "box=0,0,1,1 angle=0 png=@@@@")},
    };
    // Every case must give no objects at all, even where the other objects in the same text are
    // valid.
    for (const auto& c : cases) EXPECT_TRUE(readDrawObjects(c.text).empty()) << c.what;
}

// Builds a one-picture text with the PNG in base64, so each test can vary only the PNG bytes.
QString pictureLine(const QByteArray& png) {
    return QStringLiteral("ornell-draw-objects 1\npicture stroke=#ff000000 fill=#ff000000 width=0 "
                          "dash=1 box=0,0,1,1 angle=0 png=") +
           QString::fromLatin1(png.toBase64());
}

QByteArray pngOf(const Bitmap32& picture) {
    const Bytes png = EncodePNG(picture);
    // Copies the encoder's bytes into a QByteArray for base64 encoding.
    return QByteArray(reinterpret_cast<const char*>(png.data()), qsizetype(png.size()));
}

TEST(DrawObjectText, PicturesAreReadOnlyWhenSmallAndWhole) {
    const QByteArray small = pngOf(Bitmap32(4, 3, 0xFF00FF00));
    ASSERT_EQ(readDrawObjects(pictureLine(small)).size(), 1u);
    EXPECT_EQ(readDrawObjects(pictureLine(small)).front().picture.size(), QSize(4, 3));

    // Dropping the last 20 bytes cuts off the end of the PNG, which must be refused.
    EXPECT_TRUE(readDrawObjects(pictureLine(small.left(small.size() - 20))).empty()) << "cut";
    // A header that claims a giant picture is refused before anything is decoded or allocated.
    QByteArray giant = small;
    // In a PNG, bytes 16..19 and 20..23 hold the big-endian width and height; writing 00 01 00 00
    // makes each 65536.
    for (int at : {16, 20}) {
        giant[at] = 0;
        giant[at + 1] = 1;
        giant[at + 2] = 0;
        giant[at + 3] = 0;
    }
    EXPECT_TRUE(readDrawObjects(pictureLine(giant)).empty());
    // One pixel wider than the largest side allowed is refused even though the picture holds few
    // pixels.
    const QByteArray wide = pngOf(Bitmap32(kMaxDrawObjectPictureSide + 1, 1, 0xFF00FF00));
    EXPECT_TRUE(readDrawObjects(pictureLine(wide)).empty());
}

TEST(DrawObjectText, PicturesOfAPasteShareOneBudgetOfPixels) {
    // The picture is as wide as the side limit and tall enough to use half of the pixel budget.
    const QString half = pictureLine(pngOf(
        Bitmap32(kMaxDrawObjectPictureSide,
                 int(kMaxDrawObjectPicturePixels / kMaxDrawObjectPictureSide / 2), 0xFF00FF00)));
    // Only the object line, without the header, so it can be appended to the first text as a
    // second picture.
    const QString halfObject = half.section(u'\n', 1, 1) + u'\n';
    const QString tiny = pictureLine(pngOf(Bitmap32(1, 1, 0xFF00FF00))).section(u'\n', 1, 1);
    EXPECT_EQ(readDrawObjects(half + u'\n' + halfObject).size(), 2u);
    // The 1 × 1 picture is expected to push the paste one pixel past its shared budget, so the
    // whole paste is refused.
    EXPECT_TRUE(readDrawObjects(half + u'\n' + halfObject + tiny).empty())
        << "one pixel over what a paste may hold";
}

TEST(DrawObjectText, ManyObjectsOrPointsAreRefusedQuickly) {
    const QString header = QStringLiteral("ornell-draw-objects 1\n");
    const QString point = QStringLiteral("point stroke=#ff000000 fill=#ff000000 width=1 dash=1 "
                                         "points=1,1\n");
    // Exactly kMaxDrawObjects objects are accepted, and one more makes the whole text be refused.
    EXPECT_EQ(readDrawObjects(header + point.repeated(int(kMaxDrawObjects))).size(),
              kMaxDrawObjects);
    EXPECT_TRUE(readDrawObjects(header + point.repeated(int(kMaxDrawObjects) + 1)).empty());

    const auto started = std::chrono::steady_clock::now();
    // A polygon of over a million points must be refused without slowing the read down.
    const QString polygon = header +
                            QStringLiteral("polygon stroke=#ff000000 fill=#ff000000 "
                                           "width=1 dash=1 points=") +
                            QStringLiteral("1,2;").repeated(1 << 20) + QStringLiteral("3,4");
    EXPECT_TRUE(readDrawObjects(polygon).empty());
    // Text of this length is refused whatever it holds.
    const QString huge = header + QString(kMaxDrawObjectText, u' ');
    EXPECT_TRUE(readDrawObjects(huge).empty());
    // The five-second limit covers the polygon and the long text, so a refusal that only comes
    // after full parsing would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

} // namespace
} // namespace ornell
