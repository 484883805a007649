#include "dialogs/LassoSelection.h"
#include "PhotoLike.h"
#include "raster/PixelOperations.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

void Click(LassoSelection& lasso, Point at) {
    lasso.press(at);
    lasso.release(at);
}

// A lasso made of clicks at `corners`, closed by a click on the first one.
void ClickPolygon(LassoSelection& lasso, const std::vector<Point>& corners) {
    for (const Point& p : corners) Click(lasso, p);
    Click(lasso, corners.front());
}

std::vector<Point> Positions(const LassoSelection& lasso) {
    std::vector<Point> positions;
    for (const LassoPoint& p : lasso.points()) positions.push_back(p.point());
    return positions;
}

int CountAnchors(const LassoSelection& lasso) {
    int anchors = 0;
    for (const LassoPoint& p : lasso.points()) anchors += p.anchor;
    return anchors;
}

TEST(LassoDrawing, ClicksMakeStraightEdgesAndCloseOnlyAtTheStart) {
    // The release must fall in [x − 4, x + 4) × [y − 4, y + 4) of the first point.
    struct Case {
        Point release;
        bool closes;
    };
    for (const Case& c : {Case{{10, 20}, true}, Case{{6, 16}, true}, Case{{13, 23}, true},
                          Case{{14, 20}, false}, Case{{10, 24}, false}, Case{{5, 20}, false}}) {
        SCOPED_TRACE(testing::Message() << c.release.x << "," << c.release.y);
        LassoSelection lasso(Bitmap32(100, 100, 0xFF000000));
        for (const Point& p : {Point{10, 20}, Point{59, 20}, Point{59, 39}, Point{10, 39}})
            Click(lasso, p);
        EXPECT_FALSE(lasso.closed());
        EXPECT_FALSE(lasso.hasMask());
        lasso.press(c.release);
        lasso.release(c.release);
        EXPECT_EQ(lasso.closed(), c.closes);
    }
}

TEST(LassoDrawing, CropKeepsTheBoundingBoxOfTheInside) {
    const Bitmap32 photo = test::MakePhotoLike(100, 80);
    LassoSelection lasso(photo);
    ClickPolygon(lasso, {{10, 20}, {59, 20}, {59, 39}, {10, 39}});
    ASSERT_TRUE(lasso.closed());
    EXPECT_FALSE(lasso.points().back().anchor) << "the closing point has no handle";
    Bitmap32 target = photo;
    lasso.cropTo(target);
    ASSERT_EQ(target.Width(), 50);
    ASSERT_EQ(target.Height(), 20);
    EXPECT_EQ(target.Pixel(0, 0), photo.Pixel(10, 20));
    EXPECT_EQ(target.Pixel(49, 19), photo.Pixel(59, 39));

    // A triangle leaves the corner beyond its slanted edge transparent.
    LassoSelection triangle(photo);
    ClickPolygon(triangle, {{10, 10}, {50, 10}, {10, 50}});
    target = photo;
    triangle.cropTo(target);
    ASSERT_EQ(target.Width(), 41);
    EXPECT_EQ(target.Pixel(40, 40), 0u);
    EXPECT_EQ(target.Pixel(5, 5), photo.Pixel(15, 15));
}

TEST(LassoDrawing, FreeHandPointsBecomeAnchorsBeyondTwentyPixels) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF000000));
    lasso.press({10, 10});
    // Squared distances from the anchor at (10, 10): 100, 400 (not beyond), 441.
    for (const Point& p : {Point{20, 10}, Point{30, 10}, Point{31, 10}, Point{40, 10}})
        lasso.drag(p);
    const std::vector<bool> anchors = [&] {
        std::vector<bool> marks;
        for (const LassoPoint& p : lasso.points()) marks.push_back(p.anchor);
        return marks;
    }();
    EXPECT_EQ(anchors, (std::vector<bool>{true, false, false, true, false}));
    // Drags are held inside the picture.
    lasso.drag({500, -20});
    EXPECT_EQ(lasso.points().back().point(), (Point{99, 0}));
}

TEST(LassoDrawing, DegenerateOutlinesStayOpenOrSelectNothingHarmful) {
    const Bitmap32 picture(40, 40, 0xFF808080);
    // A press outside the picture is ignored, and so is the rest of its drag.
    LassoSelection outside(picture);
    outside.press({-1, 5});
    outside.drag({10, 10});
    outside.release({-1, 5});
    EXPECT_TRUE(outside.points().empty());
    // One point, or only equal points, never close.
    LassoSelection single(picture);
    Click(single, {10, 10});
    EXPECT_FALSE(single.closed());
    single.press({10, 10});
    single.drag({10, 10});
    single.release({10, 10});
    EXPECT_FALSE(single.closed());
    // Two different points close into a sliver: no crop below two rows, a commit of the
    // pixels covered.
    LassoSelection sliver(picture);
    sliver.press({10, 10});
    sliver.drag({11, 10});
    sliver.release({11, 10});
    ASSERT_TRUE(sliver.closed());
    Bitmap32 target = picture;
    sliver.cropTo(target);
    EXPECT_EQ(target, picture);
    InvertChannels(sliver.processed(), kRGBChannels);
    sliver.commitTo(target);
    EXPECT_EQ(target.Pixel(10, 10), InvertColor32(picture.Pixel(10, 10)));
    EXPECT_EQ(target.Pixel(10, 11), picture.Pixel(10, 11));
    // A one-pixel picture: every point is the same pixel.
    LassoSelection tiny(Bitmap32(1, 1, 0xFF808080));
    tiny.press({0, 0});
    tiny.drag({30, 30});
    tiny.release({0, 0});
    EXPECT_FALSE(tiny.closed());
}

TEST(LassoDrawing, ResetEmptiesTheOutlineAndTheMask) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF808080));
    ClickPolygon(lasso, {{10, 10}, {50, 10}, {50, 50}});
    ASSERT_TRUE(lasso.closed());
    lasso.reset();
    EXPECT_FALSE(lasso.closed());
    EXPECT_TRUE(lasso.points().empty());
    EXPECT_EQ(lasso.mask(), Bitmap32(100, 100, 0xFF000000));
    // And draws anew.
    ClickPolygon(lasso, {{60, 60}, {90, 60}, {90, 90}});
    EXPECT_TRUE(lasso.closed());
    EXPECT_TRUE(lasso.inside(85, 62));
}

// A closed free-hand outline: a square from (10, 10) to (70, 70), walked in steps of 5 so that
// every fifth point is an anchor.
void DrawFreeHandSquare(LassoSelection& lasso) {
    lasso.press({10, 10});
    for (int x = 15; x <= 70; x += 5) lasso.drag({x, 10});
    for (int y = 15; y <= 70; y += 5) lasso.drag({70, y});
    for (int x = 65; x >= 10; x -= 5) lasso.drag({x, 70});
    for (int y = 65; y >= 11; y -= 5) lasso.drag({10, y});
    lasso.release({10, 11});
}

TEST(LassoEditing, GrabbingAnAnchorStraightensBothSides) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF808080));
    DrawFreeHandSquare(lasso);
    ASSERT_TRUE(lasso.closed());
    const std::vector<LassoPoint> before = lasso.points();
    ASSERT_GT(CountAnchors(lasso), 2);
    // The anchors beside (70, 10)'s neighbours: find an anchor in the middle of the top edge.
    int middle = -1;
    for (int i = 1; i < static_cast<int>(before.size()); ++i)
        if (before[i].anchor && before[i].y == 10 && before[i].x > 30) {
            middle = i;
            break;
        }
    ASSERT_GE(middle, 0);
    int previous = middle - 1;
    while (!before[previous].anchor) --previous;
    int next = middle + 1;
    while (!before[next].anchor) ++next;
    const Point grabbed = before[middle].point();
    lasso.press(grabbed);
    // Points between the neighbouring anchors are gone; the grabbed one is marked.
    EXPECT_EQ(lasso.points().size(), before.size() - (next - previous - 2));
    const LassoPoint& kept = lasso.points()[previous + 1];
    EXPECT_EQ(kept.point(), grabbed);
    EXPECT_TRUE(kept.straightened);
    EXPECT_EQ(lasso.points()[previous + 2], before[next]);
    // It follows the pointer while the button is held, and the mask with it.
    lasso.drag({grabbed.x, 2});
    EXPECT_EQ(lasso.points()[previous + 1].point(), (Point{grabbed.x, 2}));
    EXPECT_TRUE(lasso.inside(grabbed.x, 5));
    lasso.release({grabbed.x, 2});
    lasso.drag({grabbed.x, 50});
    EXPECT_EQ(lasso.points()[previous + 1].point(), (Point{grabbed.x, 2})) << "released";
}

TEST(LassoEditing, TheFirstPointTakesTheLastWithIt) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF808080));
    DrawFreeHandSquare(lasso);
    lasso.press({10, 10});
    const LassoPoint& first = lasso.points().front();
    EXPECT_TRUE(first.straightened);
    EXPECT_EQ(lasso.points().back(), (LassoPoint{10, 10, false, false}));
    lasso.drag({5, 5});
    EXPECT_EQ(lasso.points().front().point(), (Point{5, 5}));
    EXPECT_EQ(lasso.points().back().point(), (Point{5, 5}));
    lasso.release({5, 5});
}

TEST(LassoEditing, AnEdgeOrAFreePointBecomesAnAnchor) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF808080));
    ClickPolygon(lasso, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    ASSERT_TRUE(lasso.closed());
    const std::size_t count = lasso.points().size();
    // Two pixels below the top edge's middle.
    lasso.press({35, 12});
    EXPECT_EQ(lasso.points().size(), count + 1);
    EXPECT_EQ(lasso.points()[1].point(), (Point{35, 12}));
    EXPECT_TRUE(lasso.points()[1].anchor);
    lasso.drag({35, 30});
    lasso.release({35, 30});
    EXPECT_FALSE(lasso.inside(35, 20)) << "the edge now dips to the new anchor";
    EXPECT_EQ(lasso.under({35, 30}), LassoSelection::Under::Anchor);
    EXPECT_EQ(lasso.under({60, 35}), LassoSelection::Under::Edge);
    EXPECT_EQ(lasso.under({90, 90}), LassoSelection::Under::Nothing);
}

TEST(LassoEditing, WithTwoAnchorsNothingIsStraightenedButTheAnchorMoves) {
    LassoSelection lasso(Bitmap32(100, 100, 0xFF808080));
    lasso.press({10, 10});
    // Free-hand points near the first anchor, a second anchor far off, one more free point.
    for (int x = 12; x <= 24; x += 2) lasso.drag({x, 10 + (x - 10) / 2});
    lasso.drag({50, 50});
    lasso.drag({45, 45});
    lasso.release({12, 12});
    ASSERT_TRUE(lasso.closed());
    ASSERT_EQ(CountAnchors(lasso), 2);
    const std::vector<Point> before = Positions(lasso);
    lasso.press({50, 50});
    EXPECT_EQ(Positions(lasso), before);
    lasso.drag({55, 45});
    EXPECT_EQ(lasso.points()[8].point(), (Point{55, 45}));
}

} // namespace
} // namespace ornell
