/*
 * Tests the puzzle shapes one at a time. Each shape is made with a canvas size and keeps its
 * design geometry. From that geometry, at its scale, it builds the points, outline and coverage
 * mask used for drawing and hit testing. SetDesignRect and the turns rebuild the shape, while the
 * tests call Rebuild themselves after SetScale or SetShadow. A picture given to a shape is cropped
 * to the shape's aspect through its source region, and RenderInto paints the picture or the fill
 * colour through the mask onto a target. Rectangles take right and bottom as inclusive, so 10..39
 * is 30 pixels.
 */
#include "collage/BoxPuzzleShapes.h"
#include "collage/PointPuzzleShapes.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Reads coverage from the blue channel of the mask pixel: 255 fully inside, 0 outside, and values
// in between on anti-aliased edges.
int Coverage(const PuzzleShape& shape, int x, int y) {
    return BlueComponent(shape.Mask().Pixel(x, y));
}

// Builds a rectangle on a square canvas that is 100 × 100 unless another size is given.
RectPuzzleShape Rectangle(const Rect& r, int canvas = 100) {
    RectPuzzleShape shape(canvas, canvas);
    shape.SetDesignRect(r);
    return shape;
}

TEST(PuzzleShapeMask, RectangleCoversItsWholeBounds) {
    const RectPuzzleShape shape = Rectangle({10, 20, 39, 29});
    EXPECT_EQ(shape.Bounds(), (Rect{10, 20, 39, 29})) << "Right and Bottom inclusive";
    // 10..39 and 20..29, both inclusive, give a 30 × 10 mask, and every pixel of it is fully
    // covered.
    ASSERT_EQ(shape.Mask().Width(), 30);
    ASSERT_EQ(shape.Mask().Height(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(Coverage(shape, x, y), 255) << x << "," << y;
    EXPECT_TRUE(shape.HitTest({10, 20}));
    EXPECT_TRUE(shape.HitTest({25, 25}));
    // (9, 25) is one column left of the shape and (25, 30) one row below it.
    EXPECT_FALSE(shape.HitTest({9, 25}));
    EXPECT_FALSE(shape.HitTest({25, 30}));
}

TEST(PuzzleShapeMask, RoundedCornersCutTheCornersAndTheHitOutlineFollows) {
    RectPuzzleShape shape(100, 100);
    shape.SetRoundedCorner(true);
    shape.SetDesignRect({0, 0, 59, 39});
    ASSERT_EQ(shape.Mask().Width(), 60);
    EXPECT_EQ(Coverage(shape, 0, 0), 0) << "the corner is cut";
    EXPECT_LT(Coverage(shape, 1, 1), 160);
    EXPECT_EQ(Coverage(shape, 30, 20), 255);
    EXPECT_EQ(Coverage(shape, 30, 0), 255) << "the middle of an edge stays";
    EXPECT_EQ(Coverage(shape, 0, 20), 255);
    // The box is kept: the shape still reaches into its last row and column but one.
    EXPECT_GT(Coverage(shape, 30, 37), 200);
    EXPECT_GT(Coverage(shape, 57, 20), 200);
    EXPECT_FALSE(shape.HitTest({0, 0}));
    // Rounding takes (1, 1) out of the hit area as well, while (3, 3) already lies inside the
    // curve.
    EXPECT_FALSE(shape.HitTest({1, 1}));
    EXPECT_TRUE(shape.HitTest({3, 3}));
    EXPECT_TRUE(shape.HitTest({30, 1}));
    EXPECT_GT(shape.Outline().size(), 8u) << "the outline runs round the corners";
    // The outline is one clean loop: every point well inside the shape hits it, the
    // corners' round joins included.
    for (int y = 3; y <= 35; ++y)
        for (int x = 3; x <= 55; ++x) ASSERT_TRUE(shape.HitTest({x, y})) << x << "," << y;
}

TEST(PuzzleShapeMask, EllipseIsRoundAndTooSmallEllipsesHaveNoOutline) {
    EllipsePuzzleShape ellipse(100, 100);
    ellipse.SetDesignRect({0, 0, 60, 40});
    // Right 60 is inclusive, so 0..60 gives a mask 61 wide. (2, 2) and (58, 38), near the corners
    // of the box, fall outside the ellipse.
    ASSERT_EQ(ellipse.Mask().Width(), 61);
    EXPECT_EQ(Coverage(ellipse, 30, 20), 255);
    EXPECT_EQ(Coverage(ellipse, 2, 2), 0);
    EXPECT_EQ(Coverage(ellipse, 58, 38), 0);
    // (1, 20) lies at the middle of the left side, inside the ellipse; (5, 5) is still outside the
    // curve near the corner.
    EXPECT_TRUE(ellipse.HitTest({1, 20}));
    EXPECT_FALSE(ellipse.HitTest({5, 5}));

    EllipsePuzzleShape tiny(100, 100);
    // A 3 × 3 box gives no outline, so there is no mask and nothing to hit.
    tiny.SetDesignRect({10, 10, 12, 12});
    EXPECT_TRUE(tiny.Points().empty()) << "13 points or fewer give no outline";
    EXPECT_TRUE(tiny.Mask().Empty());
    EXPECT_FALSE(tiny.HitTest({11, 11}));
}

TEST(PuzzleShapeMask, ShapesWithoutAreaHaveNoMaskAndDrawNothing) {
    // Top and bottom are both 10, so the rectangle has points but no area.
    RectPuzzleShape flat = Rectangle({10, 10, 60, 10});
    EXPECT_FALSE(flat.Points().empty());
    EXPECT_TRUE(flat.Mask().Empty());
    EXPECT_TRUE(flat.Outline().empty());
    Bitmap32 target(100, 100, 0);
    flat.RenderInto(target);
    // Rendering leaves the all-zero target untouched.
    EXPECT_EQ(target, Bitmap32(100, 100, 0));
}

TEST(PuzzleShapeScale, EveryCoordinateScalesToTheOutputCanvas) {
    RectPuzzleShape shape = Rectangle({3, 3, 197, 197}, 400);
    shape.SetScale(2.0f, 1.0f);
    shape.Rebuild();
    // Scale 2 across and 1 down: 3..197 becomes 6..394 across and stays 3..197 down, and Bounds
    // follows the scaled rectangle.
    EXPECT_EQ(shape.ScaledRect(), (Rect{6, 3, 394, 197}));
    EXPECT_EQ(shape.Bounds(), (Rect{6, 3, 394, 197}));
    EXPECT_EQ(shape.DesignRect(), (Rect{3, 3, 197, 197})) << "design geometry stays";
    // 0.5 x 400 = 200: x' = 200 * x div 400, truncated.
    shape.SetScale(0.5f, 0.5f);
    shape.Rebuild();
    // So 3 becomes 600 div 400 = 1 and 197 becomes 39400 div 400 = 98.
    EXPECT_EQ(shape.ScaledRect(), (Rect{1, 1, 98, 98}));
}

TEST(PuzzleShapeHandles, RectangleHandlesAndNormalisingDrag) {
    RectPuzzleShape shape = Rectangle({10, 20, 50, 40});
    // Eight handles run clockwise from the top-left, alternating corners and edge middles; 30 and
    // 30 are the midpoints of 10..50 and 20..40.
    EXPECT_EQ(shape.GetHandles(),
              (std::vector<Point>{
                  {10, 20}, {30, 20}, {50, 20}, {50, 30}, {50, 40}, {30, 40}, {10, 40}, {10, 30}}));
    // The top-left handle dragged past the bottom-right corner turns the rectangle over.
    shape.SetHandle(0, {70, 60});
    // The rectangle is normalised: left and top become the smaller coordinates, 50 and 40.
    EXPECT_EQ(shape.DesignRect(), (Rect{50, 40, 70, 60}));
    // Handle 5, the bottom middle, moves only the bottom edge. y 10 lies above the top at 40, so
    // the edges swap to top 10 and bottom 40, and the x of 50 is ignored.
    shape.SetHandle(5, {50, 10});
    EXPECT_EQ(shape.DesignRect(), (Rect{50, 10, 70, 40}));
    shape.SetHandle(8, {0, 0});
    EXPECT_EQ(shape.DesignRect(), (Rect{50, 10, 70, 40})) << "no handle 8";
}

TEST(PuzzleShapeHandles, RectangleTurnsButDoesNotFlip) {
    RectPuzzleShape shape = Rectangle({10, 10, 50, 30});
    shape.FlipHorizontal();
    shape.FlipVertical();
    // Flips leave a rectangle unchanged.
    EXPECT_EQ(shape.DesignRect(), (Rect{10, 10, 50, 30}));
    shape.Rotate90CW();
    // The turn is about the centre (30, 20): the 40 × 20 box becomes 20 × 40, from 20..40 across
    // and 0..40 down.
    EXPECT_EQ(shape.DesignRect(), (Rect{20, 0, 40, 40}));
    EXPECT_EQ(shape.Bounds(), (Rect{20, 0, 40, 40})) << "rebuilt after the turn";
    shape.Rotate90CCW();
    EXPECT_EQ(shape.DesignRect(), (Rect{10, 10, 50, 30}));
}

TEST(PuzzleShapeHandles, ClosedCurveMovesFirstAndLastTogether) {
    ClosedCurvePuzzleShape curve(400, 400);
    curve.SetGeometry({200, 200}, {300, 200}, 4);
    ASSERT_EQ(curve.DesignPoints().size(), 13u);
    // Handle 12, the last, moves the first point along with it, so the curve stays closed.
    curve.SetHandle(12, {320, 210});
    EXPECT_EQ(curve.DesignPoints().front(), (Point{320, 210}));
    EXPECT_EQ(curve.DesignPoints().back(), (Point{320, 210}));
    // Any other handle moves only its own point.
    curve.SetHandle(1, {330, 260});
    EXPECT_EQ(curve.DesignPoints()[1], (Point{330, 260}));
    EXPECT_EQ(curve.GetHandles().size(), 13u);
    // The outline is flattened from the bent edges, so it has more points than the 13 handles.
    EXPECT_GT(curve.Points().size(), 13u) << "the bent edge is flattened into many points";
}

TEST(PuzzleShapeHandles, RegularPolygonHasOneDefiningVertex) {
    RegularPolygonPuzzleShape polygon(400, 400);
    polygon.SetGeometry({200, 200}, {250, 200}, 4);
    // Dragging handle 3 to (200, 100) makes that point the vertex. The four points then lie 100
    // from the centre (200, 200), a quarter turn apart, starting there.
    polygon.SetHandle(3, {200, 100});
    EXPECT_EQ(polygon.Vertex(), (Point{200, 100}));
    EXPECT_EQ(polygon.DesignPoints(),
              (std::vector<Point>{{200, 100}, {300, 200}, {200, 300}, {100, 200}}));
}

// The file keeps a regular polygon's centre, vertex and edge count only; a turned or flipped
// polygon must read back as it was shown.
TEST(PuzzleShapeHandles, TurnedRegularPolygonReadsBackTheSame) {
    // Each move is a pointer to a PuzzleShape member and is applied to a fresh pentagon, so the
    // four cases do not stack.
    for (auto move : {&PuzzleShape::FlipHorizontal, &PuzzleShape::FlipVertical,
                      &PuzzleShape::Rotate90CW, &PuzzleShape::Rotate90CCW}) {
        RegularPolygonPuzzleShape polygon(400, 400);
        polygon.SetGeometry({200, 200}, {200, 80}, 5);
        (polygon.*move)();
        Bytes file;
        PatternWriter writer(file);
        polygon.SaveToStream(writer);
        PatternReader reader({file.data() + 8, file.size() - 8});
        RegularPolygonPuzzleShape reread(400, 400);
        reread.LoadFromStream(reader);
        // The same vertices, perhaps in another order and within a pixel of rounding.
        for (const Point& p : polygon.DesignPoints()) {
            bool found = false;
            for (const Point& q : reread.DesignPoints())
                found = found || (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1);
            EXPECT_TRUE(found) << p.x << "," << p.y;
        }
    }
}

TEST(PuzzleShapeAssign, CopiesLookAndGeometryOfTheSameKindOnly) {
    RectPuzzleShape source = Rectangle({5, 6, 70, 80});
    source.SetFillColor(0xFF123456);
    source.SetShadow(true);
    source.SetScale(2, 2);
    RectPuzzleShape copy(100, 100);
    copy.AssignShape(source);
    EXPECT_EQ(copy.DesignRect(), source.DesignRect());
    EXPECT_EQ(copy.FillColor(), 0xFF123456u);
    EXPECT_TRUE(copy.Shadow());
    // The scale is copied along with the geometry: (5, 6, 70, 80) doubled gives the copy's scaled
    // rectangle (10, 12, 140, 160).
    EXPECT_EQ(copy.ScaledRect(), (Rect{10, 12, 140, 160}));

    EllipsePuzzleShape other(100, 100);
    other.SetDesignRect({1, 1, 20, 20});
    // Across kinds only the look is taken: the ellipse keeps its own rectangle but takes the
    // colour.
    other.AssignShape(source);
    EXPECT_EQ(other.DesignRect(), (Rect{1, 1, 20, 20}));
    EXPECT_EQ(other.FillColor(), 0xFF123456u);
}

TEST(PuzzleShapeImage, CoverCropIsCentredAndKeepsTheShapesAspect) {
    const Bitmap32 picture(400, 200, 0xFF808080);
    struct Case {
        Rect shape;
        Rect region;
    };
    // For the 400 × 200 picture, a square shape takes the centred 200 × 200 from 100 to 300. A 200
    // × 100 shape has the picture's 2:1 aspect and takes all of it. A 4:1 shape takes a 400 × 100
    // band from 50 to 150. A 50 × 200 shape takes a 50-wide strip from 175 to 225. Region edges
    // are exclusive, so 100..300 is 200 wide.
    const Case cases[] = {
        {{0, 0, 99, 99}, {100, 0, 300, 200}},  // square
        {{0, 0, 199, 99}, {0, 0, 400, 200}},   // twice as wide as high: the whole picture
        {{0, 0, 399, 99}, {0, 50, 400, 150}},  // wider still: a band across
        {{0, 0, 49, 199}, {175, 0, 225, 200}}, // tall
    };
    for (const Case& c : cases) {
        RectPuzzleShape shape = Rectangle(c.shape, 1000);
        shape.SetImage(&picture);
        EXPECT_EQ(shape.SourceRegion(), c.region);
    }
}

TEST(PuzzleShapeImage, SourceRegionIsClampedAndMustKeepArea) {
    RectPuzzleShape shape = Rectangle({0, 0, 99, 99});
    // Without a picture, the region cannot be set and stays empty.
    shape.SetSourceRegion({10, 10, 20, 20});
    EXPECT_EQ(shape.SourceRegion(), Rect{}) << "ignored without a picture";
    const Bitmap32 picture(400, 200, 0xFF808080);
    shape.SetImage(&picture);
    // The region is clamped to the 400 × 200 picture: -50 and -5 become 0, 500 becomes 400, and
    // 150 is already inside.
    shape.SetSourceRegion({-50, -5, 500, 150});
    EXPECT_EQ(shape.SourceRegion(), (Rect{0, 0, 400, 150}));
    // A region with no width, or one lying wholly outside the picture, is refused and the previous
    // region is kept.
    shape.SetSourceRegion({300, 10, 300, 50});
    EXPECT_EQ(shape.SourceRegion(), (Rect{0, 0, 400, 150})) << "no width: refused";
    shape.SetSourceRegion({450, 10, 500, 50});
    EXPECT_EQ(shape.SourceRegion(), (Rect{0, 0, 400, 150})) << "outside: refused";
}

TEST(PuzzleShapeImage, LoadImageTakesOnlySupportedReadableFiles) {
    test::TempDir dir;
    SavePNG(dir / "red.png", Bitmap32(8, 4, 0xFFFF0000));
    test::WriteText(dir / "broken.png", "not a picture");
    SavePNG(dir / "picture.gif.png", Bitmap32(8, 4, 0xFF00FF00));
    // picture.gif is a byte copy of a valid PNG, so its refusal shows that the file name decides
    // whether it is supported.
    std::filesystem::copy_file(dir / "picture.gif.png", dir / "picture.gif");
    RectPuzzleShape shape = Rectangle({0, 0, 9, 9});
    for (const std::string name : {"missing.png", "broken.png", "picture.gif"}) {
        shape.LoadImage(dir / name);
        // Each failed load leaves no picture and no name.
        EXPECT_EQ(shape.Image(), nullptr) << name;
        EXPECT_EQ(shape.ImageFileName(), "") << name;
    }
    shape.LoadImage(dir / "red.png");
    ASSERT_NE(shape.Image(), nullptr);
    EXPECT_EQ(shape.ImageFileName(), dir / "red.png");
    // The red picture is 8 × 4 and the shape 10 × 10, square, so the crop is the centred 4 × 4:
    // columns 2..6, all rows.
    EXPECT_EQ(shape.SourceRegion(), (Rect{2, 0, 6, 4}));
    shape.LoadImage(dir / "broken.png");
    EXPECT_EQ(shape.ImageFileName(), dir / "red.png") << "a failed load changes nothing";
    // Clearing the picture clears its name too.
    shape.SetImage(nullptr);
    EXPECT_EQ(shape.Image(), nullptr);
    EXPECT_EQ(shape.ImageFileName(), "");
}

TEST(PuzzleShapeRender, PictureFillsTheShapeAndTheMaskBecomesAlpha) {
    // Left half red, right half blue; the shape's box has the picture's aspect.
    Bitmap32 picture(80, 40, 0xFFFF0000);
    picture.FillRect({40, 0, 80, 40}, 0xFF0000FF);
    EllipsePuzzleShape shape(100, 100);
    // 10..49 by 10..29 is 40 × 20, the picture's 2:1, so the whole picture is used uncropped: x 15
    // falls in its red half and x 45 in its blue half.
    shape.SetDesignRect({10, 10, 49, 29});
    shape.SetImage(&picture);
    Bitmap32 target(100, 100, 0);
    shape.RenderInto(target);
    EXPECT_EQ(target.Pixel(15, 20), 0xFFFF0000u);
    EXPECT_EQ(target.Pixel(45, 20), 0xFF0000FFu);
    EXPECT_EQ(target.Pixel(10, 10), 0u) << "outside the ellipse stays transparent";
    EXPECT_EQ(target.Pixel(60, 20), 0u) << "outside the bounds nothing is drawn";
    int partial = 0;
    // Pixels whose alpha is neither 0 nor 255 are counted as partly covered.
    for (std::size_t i = 0; i < target.PixelCount(); ++i)
        partial += AlphaComponent(target.Bits()[i]) % 255 != 0;
    EXPECT_GT(partial, 20) << "the curved edge is anti-aliased";
}

TEST(PuzzleShapeRender, FillColourShowsThroughTransparentPicturesAndShadowDarkensTheEdge) {
    RectPuzzleShape shape = Rectangle({0, 0, 39, 39});
    shape.SetFillColor(0xFF00FF00);
    Bitmap32 clear(10, 10, 0x00FFFFFF);
    // Every pixel of this picture has zero alpha, so the green fill shows through in full.
    shape.SetImage(&clear);
    Bitmap32 target(50, 50, 0);
    shape.RenderInto(target);
    EXPECT_EQ(target.Pixel(20, 20), 0xFF00FF00u);

    shape.SetShadow(true);
    shape.Rebuild();
    Bitmap32 shaded(50, 50, 0);
    shape.RenderInto(shaded);
    EXPECT_EQ(shaded.Pixel(20, 20), 0xFF00FF00u) << "the middle is untouched";
    // The shadow darkens pixels near the edge, with green below 230 at x 2, while their alpha
    // stays 255 and the middle keeps its fill.
    EXPECT_LT(GreenComponent(shaded.Pixel(2, 20)), 230) << "a dark band along the edge";
    EXPECT_EQ(AlphaComponent(shaded.Pixel(2, 20)), 255);
}

// Only the part of a shape inside the target is painted, so a shape far larger than the
// output costs no more than the output; that part looks as it would with the whole shape
// painted (within a few levels, where the painter's rounding sees other coordinates).
TEST(PuzzleShapeRender, AShapeHangingOffTheTargetPaintsOnlyWhatShows) {
    Bitmap32 picture(30, 30, 0xFFFF0000);
    // The right half is semi-transparent blue, so blending is part of what gets compared.
    picture.FillRect({15, 0, 30, 30}, 0x800000FF);
    for (const bool rounded : {false, true}) {
        // `whole` lies at 30..89 inside the 120 × 120 target. `hanging` is the same 60 × 60 shape
        // moved to -30..29, so only its last 30 × 30 lands on the 30 × 30 target.
        RectPuzzleShape whole = Rectangle({30, 30, 89, 89});
        RectPuzzleShape hanging = Rectangle({0, 0, 59, 59});
        for (RectPuzzleShape* shape : {&whole, &hanging}) {
            shape->SetImage(&picture);
            shape->SetRoundedCorner(rounded);
            shape->SetShadow(true);
            shape->Rebuild();
        }
        Bitmap32 large(120, 120, 0), small(30, 30, 0);
        whole.RenderInto(large);
        hanging.Translate(-30, -30);
        hanging.RenderInto(small);
        // RenderBitmap is only as large as the part that shows, 30 × 30, not the shape's 60 × 60.
        EXPECT_EQ(hanging.RenderBitmap().Width(), 30) << rounded;
        EXPECT_EQ(hanging.RenderBitmap().Height(), 30) << rounded;
        int worst = 0;
        // The visible part matches rows and columns 60..89 of the whole shape's render (30 + 30).
        // Each of the four bytes of every pixel is compared, and the largest difference is kept.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                for (int shift : {0, 8, 16, 24})
                    worst = std::max(
                        worst,
                        std::abs(static_cast<int>((large.Pixel(x + 60, y + 60) >> shift) & 0xFF) -
                                 static_cast<int>((small.Pixel(x, y) >> shift) & 0xFF)));
        EXPECT_LE(worst, 4) << rounded;
    }
}

} // namespace
} // namespace ornell
