/*
 * Checks that each kind of shape object draws what its settings ask for. Each shape is rendered
 * alone on a transparent picture through renderAlone, then single pixels are probed or covered
 * pixels are counted with ink. Most tests render the same shape twice, changing one setting such
 * as the end cap, wrap mode or word wrap, and compare the two pictures to show what that setting
 * changes. Soft rectangles are also checked through their own cached softImage, both for how it
 * looks and for when it is rebuilt.
 */
#include "scene/ArrowObject.h"
#include "scene/ObjectEffects.h"
#include "scene/PathObject.h"
#include "scene/RectangleObject.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"

#include "ColourBlock.h"
#include "ObjectFixture.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::renderAlone;

// Opaque red written as 0xAARRGGBB, the form Pixel returns; the blue outline check further down
// expects 0xFF0000FF for QColor(0, 0, 255).
constexpr Color32 kRed = 0xFFFF0000;

// Counts pixels with any alpha in the half-open box [x0, x1) × [y0, y1). For example, ink(picture,
// 10, 5, 60, 6) looks at one row of 50 pixels.
int ink(const Bitmap32& picture, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += AlphaComponent(picture.Pixel(x, y)) > 0;
    return count;
}

// Gives any shape with these setters a red fill and no outline, so every inked pixel comes from
// the fill.
template <typename Shape> std::unique_ptr<Shape> solid(float width, float height) {
    auto shape = std::make_unique<Shape>();
    shape->setSize(width, height);
    shape->setFillColor(QColor::fromRgba(kRed));
    shape->setOutlineEnabled(false);
    return shape;
}

// The centre (20, 20) lies on the line for all four types. `on` is a point only that direction
// reaches, and `off` is a point it misses: the diagonal runs top-left to bottom-right, so (5, 5)
// is on it and (34, 5) is not, while the rising diagonal runs bottom-left to top-right.
TEST(ShapeRendering, LinesRunAsTheirTypeSays) {
    struct Row {
        LineType type;
        QPoint on, off;
    };
    for (const Row& row :
         {Row{LineType::Diagonal, {5, 5}, {34, 5}}, Row{LineType::RisingDiagonal, {5, 34}, {5, 5}},
          Row{LineType::Horizontal, {5, 20}, {20, 5}}, Row{LineType::Vertical, {20, 5}, {5, 20}}}) {
        // All four types share these assertions, so each failure is labelled with the type's
        // number.
        SCOPED_TRACE(static_cast<int>(row.type));
        auto line = std::make_unique<LineObject>();
        line->setSize(40, 40);
        line->setOutlineColor(QColor::fromRgba(kRed));
        line->setOutlineThickness(3);
        line->setLineType(row.type);
        const Bitmap32 picture = renderAlone(std::move(line), QPointF(0, 0), 40);
        EXPECT_EQ(picture.Pixel(20, 20), kRed);
        EXPECT_EQ(picture.Pixel(row.on.x(), row.on.y()), kRed);
        EXPECT_EQ(picture.Pixel(row.off.x(), row.off.y()), 0u);
    }
}

// The shaft runs along y = 15 with thickness 4, so it covers roughly rows 13 to 17. Row 18 lies
// just outside it, which means only a head wider than the shaft can ink (89, 18).
TEST(ShapeRendering, ArrowEndCapDrawsAHeadAtTheEnd) {
    const auto arrow = [](int endCap) {
        auto shape = std::make_unique<ArrowObject>();
        shape->setSize(100, 30);
        shape->setLineType(LineType::Horizontal);
        shape->setOutlineColor(QColor::fromRgba(kRed));
        shape->setOutlineThickness(4);
        shape->setEndCap(endCap);
        return renderAlone(std::move(shape), QPointF(0, 0), 100);
    };
    const Bitmap32 plain = arrow(ArrowObject::kPlainCap);
    const Bitmap32 headed = arrow(ArrowObject::kArrowHead);
    EXPECT_EQ(plain.Pixel(50, 15), kRed);
    EXPECT_EQ(headed.Pixel(50, 15), kRed);
    EXPECT_EQ(plain.Pixel(89, 18), 0u);
    EXPECT_EQ(headed.Pixel(89, 18), kRed) << "the head is wider than the shaft";
    EXPECT_EQ(headed.Pixel(10, 19), 0u) << "no head at the start";
    EXPECT_EQ(headed.Pixel(98, 12), 0u) << "the head narrows to its tip";
}

// Stretch maps the 10 × 10 square onto the whole 40 × 20 box. Fit scales it to 20 × 20 and centres
// it across x 10 to 30, so (2, 10) and (32, 10) fall outside the square while (12, 2) and (27, 17)
// fall inside.
TEST(ShapeRendering, PathStretchesOverOrFitsIntoItsBox) {
    const auto square = [](WrapMode mode) {
        auto path = solid<PathObject>(40, 20);
        path->setPathData("M0,0 L10,0 L10,10 L0,10 Z");
        path->setWrapMode(mode);
        return renderAlone(std::move(path), QPointF(0, 0), 40);
    };
    const Bitmap32 stretched = square(WrapMode::Stretch);
    const Bitmap32 fitted = square(WrapMode::Fit);
    EXPECT_EQ(stretched.Pixel(2, 10), kRed);
    EXPECT_EQ(stretched.Pixel(37, 17), kRed);
    EXPECT_EQ(fitted.Pixel(2, 10), 0u) << "fit keeps the square square, centred";
    EXPECT_EQ(fitted.Pixel(12, 2), kRed);
    EXPECT_EQ(fitted.Pixel(27, 17), kRed);
    EXPECT_EQ(fitted.Pixel(32, 10), 0u);

    // Path text that cannot be read draws nothing, so the whole 40 × 40 picture has no ink.
    auto broken = solid<PathObject>(40, 20);
    broken->setPathData("M0,0 L(((");
    EXPECT_EQ(ink(renderAlone(std::move(broken), QPointF(0, 0), 40), 0, 0, 40, 40), 0);
}

TEST(ShapeRendering, SoftRectangleHasSoftEdgesAndLeavesTheBackgroundSharp) {
    SoftRectangleObject soft;
    soft.setSize(40, 30);
    soft.setFillColor(QColor::fromRgba(kRed));
    const QImage& image = soft.softImage();
    ASSERT_EQ(image.size(), QSize(40, 30));
    // r = 4: the shape is inset by 4 and softened across its edge.
    EXPECT_LT(qAlpha(image.pixel(0, 15)), 16) << "faded out at the box's edge";
    const int edge = qAlpha(image.pixel(4, 15));
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
    EXPECT_EQ(image.pixel(20, 15), kRed);
    // Alpha must never drop from the left edge to the middle of row 15, so the soft edge rises
    // without dips.
    for (int x = 1; x < 20; ++x)
        EXPECT_GE(qAlpha(image.pixel(x, 15)), qAlpha(image.pixel(x - 1, 15)));

    // Beneath: a picture with a sharp black/white edge; the soft rectangle covers part of it.
    ImageObject picture;
    // The background is white, with its left 30 columns painted black, so the sharp edge lies
    // between x = 29 and x = 30.
    Bitmap32 halves(60, 40, 0xFFFFFFFF);
    halves.FillRect(Rect{0, 0, 30, 40}, 0xFF000000);
    picture.setBitmap(halves);
    picture.setSize(60, 40);
    auto over = std::make_unique<SoftRectangleObject>();
    over->setSize(40, 30);
    over->setFillColor(QColor::fromRgba(kRed));
    // The rectangle covers x 10 to 50 and y 5 to 35. Row 5 is its faded top edge, so the
    // background shows through there. (30, 20) sits 20 and 15 pixels inside, at its centre, so it
    // is full red.
    over->setPos(10, 5);
    picture.addObject(std::move(over));
    const Bitmap32 all = renderObject(picture, true);
    // A blur of the background would turn both sides of its edge grey.
    EXPECT_LT(RedComponent(all.Pixel(29, 5)), 16) << "beneath the faded edge nothing is blurred";
    EXPECT_LT(GreenComponent(all.Pixel(29, 5)), 16);
    EXPECT_GT(GreenComponent(all.Pixel(30, 5)), 235);
    EXPECT_EQ(all.Pixel(30, 20), kRed);
}

// Position, opacity and rotation leave the cacheKey as it was, so the same image is reused.
TEST(ShapeRendering, SoftRectangleKeepsItsImageUntilItsShapeChanges) {
    SoftRectangleObject soft;
    soft.setSize(30, 20);
    const qint64 first = soft.softImage().cacheKey();
    soft.setPos(5, 5);
    soft.setOpacity(0.5);
    soft.setRotation(10);
    EXPECT_EQ(soft.softImage().cacheKey(), first);
    const std::vector<std::function<void()>> changes = {
        [&] { soft.setSize(31, 20); },        [&] { soft.setSoftness(0.5); },
        [&] { soft.setRounded(true); },       [&] { soft.setCornerRadius(4); },
        [&] { soft.setFillColor(Qt::blue); },
    };
    // Each key is compared with the one before it, so every change on its own must produce a new
    // image.
    qint64 last = first;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_NE(soft.softImage().cacheKey(), last) << "change " << i;
        last = soft.softImage().cacheKey();
    }
    // The outline is off by default, so changing its colour must leave the centre pixel (15, 10)
    // as it was.
    EXPECT_EQ(soft.outlineEnabled(), false);
    const QRgb before = soft.softImage().pixel(15, 10);
    soft.setOutlineColor(Qt::green);
    EXPECT_EQ(soft.softImage().pixel(15, 10), before) << "the outline stays off";
}

TEST(ShapeRendering, DashStylesBreakTheOutline) {
    const auto topEdge = [](DashStyle dash) {
        auto rectangle = std::make_unique<RectangleObject>();
        rectangle->setSize(60, 20);
        rectangle->setFillEnabled(false);
        rectangle->setOutlineColor(QColor::fromRgba(kRed));
        rectangle->setOutlineThickness(2);
        rectangle->setDash(dash);
        // The rectangle spans x 5 to 65. The counted row y = 5 runs from x 10 to 59, which keeps 5
        // pixels clear of each corner, so a solid outline covers all 50.
        const Bitmap32 picture = renderAlone(std::move(rectangle), QPointF(5, 5), 70);
        return ink(picture, 10, 5, 60, 6);
    };
    EXPECT_EQ(topEdge(DashStyle::Solid), 50);
    for (DashStyle dash :
         {DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot, DashStyle::DashDotDot}) {
        // Each dash style must leave gaps yet still draw something, so its count must fall between
        // 6 and 44.
        const int covered = topEdge(dash);
        EXPECT_GT(covered, 5) << static_cast<int>(dash);
        EXPECT_LT(covered, 45) << static_cast<int>(dash);
    }
}

TEST(ShapeRendering, TextFillsGlyphsWrapsAndTracesTheOutline) {
    const auto text = [](const QString& words, bool wrap, bool outline) {
        auto object = solid<TextObject>(80, 60);
        object->setText(words);
        object->setWordWrap(wrap);
        object->setOutlineEnabled(outline);
        object->setOutlineColor(QColor(0, 0, 255));
        object->setOutlineThickness(2);
        return renderAlone(std::move(object), QPointF(0, 0), 80);
    };
    const QString words = "wide words wrap here";
    const Bitmap32 oneLine = text(words, false, false);
    const Bitmap32 wrapped = text(words, true, false);
    // With no wrap the words stay on one line in the top 20 rows, and nothing is drawn below row
    // 22.
    EXPECT_GT(ink(oneLine, 0, 0, 80, 20), 20);
    EXPECT_EQ(ink(oneLine, 0, 22, 80, 60), 0);
    EXPECT_GT(ink(wrapped, 0, 22, 80, 60), 20) << "word wrap breaks at the box's width";
    EXPECT_GT(ink(text("a\nb", false, false), 0, 22, 80, 60), 0) << "a line break starts a line";

    // At least 11 pure blue pixels around "HH" show that the outline is drawn in its own colour,
    // apart from the red fill.
    const Bitmap32 outlined = text("HH", false, true);
    int blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) blue += outlined.Pixel(x, y) == 0xFF0000FFu;
    EXPECT_GT(blue, 10);
}

TEST(ShapeRendering, OpacityAndRotationReachThePicture) {
    auto bar = solid<RectangleObject>(40, 10);
    // The bar turns about its centre (30, 30), so upright it spans x 25 to 35 and y 10 to 50. (48,
    // 28) lay inside the flat bar but lies outside the turned one.
    bar->setRotation(90);
    bar->setOpacity(0.5);
    auto shadow = std::make_unique<ShadowEffect>();
    shadow->distance = 14;
    bar->addEffect(std::move(shadow));
    const Bitmap32 picture = renderAlone(std::move(bar), QPointF(10, 25), 60);
    // Opacity halves the alpha, while the red component stays at 255.
    EXPECT_NEAR(AlphaComponent(picture.Pixel(33, 12)), 128, 2) << "upright and half seen";
    EXPECT_EQ(RedComponent(picture.Pixel(33, 12)), 255);
    EXPECT_EQ(picture.Pixel(48, 28), 0u) << "no longer lying flat";
    // Down and to the right of the bar as drawn, so down and to the left once turned.
    EXPECT_GT(AlphaComponent(picture.Pixel(20, 40)), 40) << "the shadow turns with its object";
    EXPECT_EQ(picture.Pixel(40, 40), 0u);
}

} // namespace
} // namespace ornell
