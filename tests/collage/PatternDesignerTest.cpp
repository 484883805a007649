/*
 * Drives PatternDesigner through pointer presses, moves and releases, and checks the shapes it
 * builds, the handles it offers and the canvas it paints. A press lands on a handle, inside a
 * shape or on empty canvas, starting a handle drag, a move or a band. On release, the band becomes
 * a new shape of the current style and edge count; short or flat bands make nothing. Further cases
 * cover clamped sizes, flips and turns, duplicating and deleting, fill colours, the band preview,
 * and saving and loading pattern files. A design that would not read back is not written, and a
 * bad file leaves the design unchanged.
 */
#include "PatternFiles.h"
#include "TempDir.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PatternDesigner.h"
#include "collage/PointPuzzleShapes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <system_error>
#include <tuple>

namespace ornell {
namespace {

// Performs one press, one move and one release, so whatever the press started is finished before
// the next call.
void Drag(PatternDesigner& designer, Point from, Point to) {
    designer.Press(from);
    designer.Move(to);
    designer.Release();
}

// A designer holding one shape of `style` dragged from `from` to `to`.
PatternDesigner With(ShapeKind style, Point from, Point to, int edges = 4) {
    PatternDesigner designer;
    designer.SetStyle(style);
    designer.SetStyleEdges(edges);
    Drag(designer, from, to);
    return designer;
}

// Only box shapes carry a design rectangle; for any other kind, the reference dynamic_cast throws
// std::bad_cast.
const Rect& DesignRect(const PatternDesigner& designer, int i) {
    return dynamic_cast<const BoxPuzzleShape&>(designer.Pattern().Shape(i)).DesignRect();
}

TEST(PatternDesigner, StartsEmptyOnAWhite400Square) {
    const PatternDesigner designer;
    EXPECT_EQ(designer.Pattern().ShapeCount(), 0);
    // A new designer paints a 400 x 400 white canvas before any shape exists.
    EXPECT_EQ(designer.Canvas().Width(), 400);
    EXPECT_EQ(designer.Canvas().Height(), 400);
    EXPECT_EQ(designer.Canvas().Pixel(200, 200), 0xFFFFFFFFu);
    EXPECT_EQ(designer.Style(), ShapeKind::Rectangle);
    // New shapes start in this fill colour, the same value as kInitialFillColor.
    EXPECT_EQ(designer.FillColor(), 0xFFFF99C2u);
    EXPECT_EQ(designer.PolygonEdges(), 4);
    EXPECT_EQ(designer.CurveEdges(), 2);
}

TEST(PatternDesigner, ShortOrFlatDragsMakeNothing) {
    struct Case {
        ShapeKind style;
        Point from, to;
    };
    const Case cases[] = {
        {ShapeKind::Rectangle, {10, 10}, {16, 17}},       // 85 square pixels: shorter than 10
        {ShapeKind::Polygon, {100, 100}, {109, 100}},     // 9 pixels
        {ShapeKind::ClosedCurve, {100, 100}, {100, 109}}, // 9 pixels
        {ShapeKind::Rectangle, {10, 10}, {60, 10}},       // long enough, but no height
        {ShapeKind::Ellipse, {10, 10}, {10, 60}},         // no width
    };
    // None of these makes a shape or a selection, and after the release no drag is in progress.
    for (const Case& c : cases) {
        const PatternDesigner designer = With(c.style, c.from, c.to);
        EXPECT_EQ(designer.Pattern().ShapeCount(), 0) << static_cast<int>(c.style);
        EXPECT_FALSE(designer.HasSelection());
        EXPECT_EQ(designer.Drag(), DesignerDrag::None);
    }
}

TEST(PatternDesigner, EachStyleMakesItsShapeFromTheDrag) {
    struct Case {
        ShapeKind style;
        int edges;
        Point from, to;
        std::vector<Point> handles;
    };
    // Box handles run clockwise from the top-left corner, alternating corners and side midpoints.
    // Polygon handles are vertices starting at the dragged-to point; for the triangle, 50 x sin
    // 120 degrees is about 43.3 and 50 x cos 120 degrees is -25, giving (143, 125) and (57, 125).
    const Case cases[] = {
        // Exactly 10 pixels long.
        {ShapeKind::Rectangle,
         4,
         {10, 10},
         {16, 18},
         {{10, 10}, {13, 10}, {16, 10}, {16, 14}, {16, 18}, {13, 18}, {10, 18}, {10, 14}}},
        // Dragged up and left: the box is normalised.
        {ShapeKind::Rectangle,
         4,
         {60, 80},
         {20, 30},
         {{20, 30}, {40, 30}, {60, 30}, {60, 55}, {60, 80}, {40, 80}, {20, 80}, {20, 55}}},
        {ShapeKind::Ellipse,
         4,
         {20, 30},
         {80, 70},
         {{20, 30}, {50, 30}, {80, 30}, {80, 50}, {80, 70}, {50, 70}, {20, 70}, {20, 50}}},
        // Centre (100, 100), first vertex (150, 100): the square of free points.
        {ShapeKind::Polygon,
         4,
         {100, 100},
         {150, 100},
         {{150, 100}, {100, 150}, {50, 100}, {100, 50}}},
        {ShapeKind::RegularPolygon, 3, {100, 100}, {100, 50}, {{100, 50}, {143, 125}, {57, 125}}},
        // Two edges: the oval in the box of half sizes 30 x 20 round the centre.
        {ShapeKind::ClosedCurve,
         2,
         {100, 100},
         {130, 120},
         {{100, 80}, {70, 80}, {70, 120}, {100, 120}, {130, 120}, {130, 80}, {100, 80}}},
    };
    for (const Case& c : cases) {
        PatternDesigner designer = With(c.style, c.from, c.to, c.edges);
        ASSERT_EQ(designer.Pattern().ShapeCount(), 1) << static_cast<int>(c.style);
        const PuzzleShape& shape = designer.Pattern().Shape(0);
        EXPECT_EQ(shape.Kind(), c.style);
        EXPECT_EQ(shape.FillColor(), PatternDesigner::kInitialFillColor);
        // A closed curve lists 3 x edges + 1 control points, with the first repeated at the end: 7
        // for two edges.
        EXPECT_EQ(designer.Handles(), c.handles) << static_cast<int>(c.style);
        EXPECT_EQ(designer.Pattern().SelectedIndex(), 0) << "the new shape is selected";
    }
    const PatternDesigner curve = With(ShapeKind::ClosedCurve, {100, 100}, {150, 100}, 4);
    // Four curve edges give 3 x 4 + 1 = 13 control points.
    EXPECT_EQ(curve.Handles().size(), 13u);
}

TEST(PatternDesigner, NewShapesTakeTheCanvasSizeAndFillColour) {
    PatternDesigner designer;
    // Only the width is set, so the new shape's canvas height stays at the default 400.
    designer.SetCanvasWidth(600);
    designer.SetFillColor(0xFF123456);
    Drag(designer, {10, 10}, {100, 100});
    const PuzzleShape& shape = designer.Pattern().Shape(0);
    EXPECT_EQ(shape.CanvasWidth(), 600);
    EXPECT_EQ(shape.CanvasHeight(), 400);
    EXPECT_EQ(shape.FillColor(), 0xFF123456u);
    EXPECT_EQ(designer.Canvas().Pixel(50, 50), 0xFF123456u);
    // (150, 50) lies outside the dragged box from 10 to 100, so it keeps the canvas colour.
    EXPECT_EQ(designer.Canvas().Pixel(150, 50), PatternDesigner::kCanvasColor);
}

TEST(PatternDesigner, AFlatDragSelectsTheLastShape) {
    PatternDesigner designer;
    Drag(designer, {10, 10}, {100, 100});
    Drag(designer, {200, 200}, {300, 300});
    // A press and release inside shape 0 with no move selects that shape.
    designer.Press({50, 50});
    designer.Release();
    ASSERT_EQ(designer.Pattern().SelectedIndex(), 0);

    Drag(designer, {150, 150}, {200, 150}); // 50 pixels wide, no height

    EXPECT_EQ(designer.Pattern().ShapeCount(), 2);
    // The press on empty canvas starts a band. The flat band makes nothing, but it still leaves
    // the last shape selected rather than the one chosen before.
    EXPECT_EQ(designer.Pattern().SelectedIndex(), 1);
}

TEST(PatternDesigner, APressTakesAHandleAShapeOrStartsABand) {
    PatternDesigner designer;
    Drag(designer, {100, 100}, {200, 160});
    // Handle 4 is the bottom-right corner; its square reaches 3 pixels, right and bottom
    // edges excluded.
    const std::pair<Point, int> cases[] = {
        {{200, 160}, 4},  {{197, 157}, 4},  {{202, 162}, 4}, {{203, 160}, -1},
        {{200, 163}, -1}, {{196, 160}, -1}, {{100, 130}, 7}, {{150, 130}, -1},
    };
    // Handle 4's square covers x 197 to 202 and y 157 to 162, so 203 and 196 fall outside it.
    // (100, 130) is the left midpoint, handle 7.
    for (const auto& [at, handle] : cases)
        EXPECT_EQ(designer.HandleAt(at), handle) << at.x << ", " << at.y;

    // (201, 161) lies in handle 4's square, (150, 130) inside the rectangle and (300, 300) on
    // empty canvas.
    const std::pair<Point, DesignerDrag> presses[] = {
        {{201, 161}, DesignerDrag::Handle},
        {{150, 130}, DesignerDrag::Move},
        {{300, 300}, DesignerDrag::NewShape},
    };
    for (const auto& [at, drag] : presses) {
        designer.Press(at);
        // Drag() reports the kind of press in progress until Release.
        EXPECT_EQ(designer.Drag(), drag) << at.x << ", " << at.y;
        designer.Release();
    }
    // Overlapping squares of a tiny shape: the first handle in order wins.
    PatternDesigner tiny = With(ShapeKind::Rectangle, {10, 10}, {18, 16});
    // The 8 x 6 box is exactly 10 long diagonally. Handle 0 at (10, 10) and handle 1 at (14, 10)
    // both cover x 12 on row 10.
    EXPECT_EQ(tiny.HandleAt({12, 10}), 0);
}

TEST(PatternDesigner, DraggingTheTopLeftHandlePastTheOppositeCornerKeepsTheBoxNormalised) {
    PatternDesigner designer = With(ShapeKind::Rectangle, {100, 100}, {200, 160});
    designer.Press({100, 100});
    // Pressing exactly on the top-left corner selects handle 0.
    ASSERT_EQ(designer.SelectedHandle(), 0);
    designer.Move({250, 220});
    EXPECT_EQ(designer.SelectedHandlePosition(), (Point{200, 160}))
        << "handle 0 is the top-left corner of the turned-over box";
    designer.Release();
    // The released box spans from the old opposite corner to the pointer: 200 to 250 across and
    // 160 to 220 down.
    EXPECT_EQ(DesignRect(designer, 0), (Rect{200, 160, 250, 220}));
    EXPECT_EQ(designer.Canvas().Pixel(225, 190), PatternDesigner::kInitialFillColor);
    EXPECT_EQ(designer.Canvas().Pixel(150, 130), PatternDesigner::kCanvasColor);
}

TEST(PatternDesigner, ARegularPolygonIsReshapedByItsFirstVertex) {
    PatternDesigner designer = With(ShapeKind::RegularPolygon, {100, 100}, {150, 100});
    // With the default four edges, the vertices are (150, 100), (100, 150), (50, 100) and (100,
    // 50), so (50, 100) is handle 2.
    designer.Press({50, 100});
    ASSERT_EQ(designer.SelectedHandle(), 2);
    designer.Move({100, 160});
    // Dragging any vertex reshapes the polygon through its first vertex: handle 0 takes the
    // pointer's place and the centre stays.
    EXPECT_EQ(designer.SelectedHandle(), 0);
    EXPECT_EQ(designer.SelectedHandlePosition(), (Point{100, 160}));
    designer.Release();
    const auto& shape = dynamic_cast<const RegularPolygonPuzzleShape&>(designer.Pattern().Shape(0));
    EXPECT_EQ(shape.Center(), (Point{100, 100}));
    EXPECT_EQ(shape.Vertex(), (Point{100, 160}));
}

TEST(PatternDesigner, AMovedShapeFollowsThePointer) {
    PatternDesigner designer = With(ShapeKind::Rectangle, {100, 100}, {200, 160});
    designer.Press({150, 130});
    designer.Move({160, 110});
    designer.Move({170, 120});
    designer.Release();
    // The net travel from the press at (150, 130) to the last point (170, 120) shifts the box by
    // (20, -10).
    EXPECT_EQ(DesignRect(designer, 0), (Rect{120, 90, 220, 150}));
    EXPECT_EQ(designer.Canvas().Pixel(215, 95), PatternDesigner::kInitialFillColor);
    EXPECT_EQ(designer.Canvas().Pixel(110, 155), PatternDesigner::kCanvasColor);
    // Moving a shape keeps it selected.
    EXPECT_EQ(designer.Pattern().SelectedIndex(), 0);
}

TEST(PatternDesigner, PointsFarOutsideTheCanvasArePulledIn) {
    PatternDesigner designer;
    designer.Press({-5000, 10});
    designer.Move({90000, 10});
    // On a 400-wide canvas, x is held between minus one width and two widths, -400 to 800.
    EXPECT_EQ(designer.Band().start, (Point{-400, 10}));
    EXPECT_EQ(designer.Band().end, (Point{800, 10}));
    designer.Release();
}

TEST(PatternDesigner, CanvasSidesAreClamped) {
    // Typed sides outside 100 to 2000 are clamped to the nearer end. The pattern and the canvas
    // bitmap take the same value.
    const std::pair<int, int> cases[] = {{5000, 2000}, {50, 100},    {0, 100},  {-7, 100},
                                         {100, 100},   {2000, 2000}, {736, 736}};
    for (const auto& [typed, side] : cases) {
        PatternDesigner designer;
        designer.SetCanvasWidth(typed);
        designer.SetCanvasHeight(typed);
        EXPECT_EQ(designer.CanvasWidth(), side) << typed;
        EXPECT_EQ(designer.Pattern().CanvasHeight(), side) << typed;
        EXPECT_EQ(designer.Canvas().Width(), side) << typed;
        EXPECT_EQ(designer.Canvas().Height(), side) << typed;
    }
}

TEST(PatternDesigner, EdgeCountsAreClampedForTheirStyle) {
    struct Case {
        ShapeKind style;
        int typed, polygonEdges, curveEdges;
    };
    // Polygon and RegularPolygon share one count held to 3 to 100, and closed curves use another
    // held to 2 to 100. A Rectangle's typed count changes neither.
    const Case cases[] = {
        {ShapeKind::Polygon, 2, 3, 2},         {ShapeKind::RegularPolygon, 101, 100, 2},
        {ShapeKind::Polygon, 7, 7, 2},         {ShapeKind::ClosedCurve, 1, 4, 2},
        {ShapeKind::ClosedCurve, 500, 4, 100}, {ShapeKind::Rectangle, 9, 4, 2},
    };
    for (const Case& c : cases) {
        PatternDesigner designer;
        designer.SetStyle(c.style);
        designer.SetStyleEdges(c.typed);
        EXPECT_EQ(designer.PolygonEdges(), c.polygonEdges) << c.typed;
        EXPECT_EQ(designer.CurveEdges(), c.curveEdges) << c.typed;
    }
}

TEST(PatternDesigner, OnlyPointShapesCanBeFlipped) {
    const std::pair<ShapeKind, bool> cases[] = {
        {ShapeKind::Rectangle, false},  {ShapeKind::Ellipse, false},
        {ShapeKind::Polygon, true},     {ShapeKind::RegularPolygon, true},
        {ShapeKind::ClosedCurve, true},
    };
    for (const auto& [style, flips] : cases)
        EXPECT_EQ(With(style, {100, 100}, {150, 130}).CanFlipSelected(), flips)
            << static_cast<int>(style);
    // With no shape selected, there is nothing to flip.
    EXPECT_FALSE(PatternDesigner().CanFlipSelected());
}

TEST(PatternDesigner, FlipsAndTurnsMoveTheSelectedShapeAndItsHandle) {
    // A triangle with its corner at the right: flipped it points left.
    PatternDesigner designer = With(ShapeKind::Polygon, {100, 100}, {150, 100}, 3);
    designer.Press({150, 100});
    designer.Release();
    ASSERT_EQ(designer.SelectedHandle(), 0);
    EXPECT_EQ(designer.Canvas().Pixel(140, 120), PatternDesigner::kCanvasColor);
    designer.FlipHorizontal();
    // The flip mirrors within the triangle's bounds, x 75 to 150, so vertex 0 moves from 150 to 75
    // and the selected handle follows it.
    EXPECT_EQ(designer.SelectedHandlePosition(), (Point{75, 100}));
    EXPECT_EQ(designer.Canvas().Pixel(140, 120), PatternDesigner::kInitialFillColor);
    EXPECT_EQ(designer.Canvas().Pixel(85, 130), PatternDesigner::kCanvasColor);

    PatternDesigner box = With(ShapeKind::Rectangle, {10, 10}, {50, 30});
    box.Rotate90CW();
    // The turn is about the box centre (30, 20): the 40 x 20 box becomes 20 x 40 around it.
    EXPECT_EQ(DesignRect(box, 0), (Rect{20, 0, 40, 40}));
    box.Rotate90CCW();
    // The counter turn brings the box back exactly.
    EXPECT_EQ(DesignRect(box, 0), (Rect{10, 10, 50, 30}));
}

TEST(PatternDesigner, DuplicateDeleteAndClear) {
    PatternDesigner designer = With(ShapeKind::Ellipse, {10, 10}, {100, 80});
    designer.Duplicate();
    ASSERT_EQ(designer.Pattern().ShapeCount(), 2);
    // The copy is added last and becomes the selection.
    EXPECT_EQ(designer.Pattern().SelectedIndex(), 1);
    EXPECT_EQ(DesignRect(designer, 1), DesignRect(designer, 0));

    designer.Press({10, 45}); // handle 7 of the copy
    designer.Release();
    ASSERT_EQ(designer.SelectedHandle(), 7);
    // Deleting the copy clears both the shape and the handle selection.
    designer.DeleteSelected();
    EXPECT_EQ(designer.Pattern().ShapeCount(), 1);
    EXPECT_FALSE(designer.HasSelection());
    EXPECT_EQ(designer.SelectedHandle(), -1);
    // The original ellipse, identical in place, is still painted.
    EXPECT_EQ(designer.Canvas().Pixel(55, 45), PatternDesigner::kInitialFillColor);

    designer.ClearAll();
    EXPECT_EQ(designer.Pattern().ShapeCount(), 0);
    EXPECT_EQ(designer.Canvas().Pixel(55, 45), PatternDesigner::kCanvasColor);
}

TEST(PatternDesigner, NoMoreShapesThanAPatternFileHolds) {
    PatternDesigner designer = With(ShapeKind::Rectangle, {10, 10}, {20, 20});
    // One drawn shape plus kMaxPatternShapes - 1 copies fills the pattern.
    for (int i = 1; i < kMaxPatternShapes; ++i) designer.Duplicate();
    ASSERT_EQ(designer.Pattern().ShapeCount(), kMaxPatternShapes);
    designer.Duplicate();
    Drag(designer, {100, 100}, {200, 200});
    // At the limit, neither Duplicate nor a new drag adds a shape.
    EXPECT_EQ(designer.Pattern().ShapeCount(), kMaxPatternShapes);
    test::TempDir temp;
    // A pattern at the shape limit still saves.
    EXPECT_EQ(designer.SaveToFile(temp / "full.ppdf"), PatternSave::Saved);
}

TEST(PatternDesigner, TheFillColourRecoloursOnlyTheSelectedShape) {
    PatternDesigner designer;
    Drag(designer, {10, 10}, {100, 100});
    Drag(designer, {200, 200}, {300, 300});
    designer.SetFillColor(0xFF00FF00);
    EXPECT_EQ(designer.Pattern().Shape(0).FillColor(), PatternDesigner::kInitialFillColor);
    // Only the selected shape, the last one drawn, takes the new colour and is repainted.
    EXPECT_EQ(designer.Pattern().Shape(1).FillColor(), 0xFF00FF00u);
    EXPECT_EQ(designer.Canvas().Pixel(250, 250), 0xFF00FF00u);

    designer.DeleteSelected();
    designer.SetFillColor(0xFF0000FF);
    EXPECT_EQ(designer.Pattern().Shape(0).FillColor(), PatternDesigner::kInitialFillColor);
    Drag(designer, {200, 200}, {300, 300});
    // With no selection, the colour is kept for the next new shape and changes none of the
    // existing shapes.
    EXPECT_EQ(designer.Pattern().Shape(1).FillColor(), 0xFF0000FFu);
}

TEST(PatternDesigner, TypedHandlePositionsMoveTheSelectedHandle) {
    PatternDesigner designer = With(ShapeKind::Rectangle, {100, 100}, {200, 160});
    designer.SetHandlePosition({10, 10});
    EXPECT_EQ(DesignRect(designer, 0), (Rect{100, 100, 200, 160})) << "no handle is selected";

    designer.Press({200, 100}); // handle 2, top-right
    designer.Release();
    designer.SetHandlePosition({300, 50});
    // The top-right handle sets only the right and top sides.
    EXPECT_EQ(DesignRect(designer, 0), (Rect{100, 50, 300, 160}));
    EXPECT_EQ(designer.SelectedHandlePosition(), (Point{300, 50}));
}

TEST(PatternDesigner, TheBandShowsTheShapeToBeMade) {
    struct Case {
        ShapeKind style;
        int edges;
        std::vector<Point> polygon;
        bool ellipse;
    };
    // A drag from (100, 100) to (130, 120).
    const Case cases[] = {
        {ShapeKind::Rectangle, 0, {{100, 100}, {130, 100}, {130, 120}, {100, 120}}, false},
        {ShapeKind::Ellipse, 0, {{100, 100}, {130, 100}, {130, 120}, {100, 120}}, true},
        {ShapeKind::ClosedCurve, 2, {{70, 80}, {130, 80}, {130, 120}, {70, 120}}, false},
        {ShapeKind::ClosedCurve, 3, RegularPolygonVertices({100, 100}, {130, 120}, 3), false},
        {ShapeKind::Polygon, 5, RegularPolygonVertices({100, 100}, {130, 120}, 5), false},
        {ShapeKind::RegularPolygon, 6, RegularPolygonVertices({100, 100}, {130, 120}, 6), false},
    };
    // BandPreview works from a ShapeDrag alone. Boxes span start to end, and a two-edge curve
    // shows the box with half sizes 30 x 20 round the start. Other point styles show the regular
    // polygon with that many vertices, centred at the start with its first vertex at the end.
    for (const Case& c : cases) {
        ShapeDrag drag;
        drag.style = c.style;
        drag.edgeCount = c.edges;
        drag.start = {100, 100};
        drag.end = {130, 120};
        const BandOutline band = BandPreview(drag);
        EXPECT_EQ(band.polygon, c.polygon) << static_cast<int>(c.style);
        // Only the ellipse sets the ellipse flag; every other style is drawn as the polygon.
        EXPECT_EQ(band.ellipse, c.ellipse);
    }
}

// One shape of every style, drawn with the pointer, some reshaped.
PatternDesigner EveryStyle() {
    PatternDesigner designer;
    // The canvas differs from the default 400 square, so loading has to restore 500 x 300.
    designer.SetCanvasWidth(500);
    designer.SetCanvasHeight(300);
    const std::tuple<ShapeKind, int, Point, Point, Color32> drags[] = {
        {ShapeKind::Rectangle, 0, {5, 5}, {120, 90}, 0xFFFF99C2},
        {ShapeKind::Polygon, 5, {200, 60}, {250, 60}, 0xFFFFDB72},
        {ShapeKind::RegularPolygon, 6, {350, 60}, {350, 10}, 0xFFB6D172},
        {ShapeKind::ClosedCurve, 2, {80, 200}, {130, 260}, 0xFF77CABB},
        {ShapeKind::ClosedCurve, 4, {250, 200}, {300, 200}, 0xFFA5DAF9},
        {ShapeKind::Ellipse, 0, {350, 150}, {490, 290}, 0xFF336699},
    };
    for (const auto& [style, edges, from, to, colour] : drags) {
        designer.SetStyle(style);
        designer.SetStyleEdges(edges);
        designer.SetFillColor(colour);
        Drag(designer, from, to);
    }
    designer.Press({250, 200}); // selects the four-edge curve
    designer.Release();
    designer.Press({300, 200}); // its first control point
    // Moving the curve's first control point to (320, 230) means the shape no longer matches its
    // drag.
    designer.Move({320, 230});
    designer.Release();
    designer.Rotate90CW();
    return designer;
}

TEST(PatternDesigner, SavedPatternsLoadAsDrawn) {
    test::TempDir temp;
    const PatternDesigner drawn = EveryStyle();
    ASSERT_EQ(drawn.Pattern().ShapeCount(), 6);
    ASSERT_EQ(drawn.SaveToFile(temp / "every.ppdf"), PatternSave::Saved);

    PatternDesigner loaded;
    ASSERT_TRUE(loaded.LoadFromFile(temp / "every.ppdf"));
    EXPECT_EQ(loaded.CanvasWidth(), 500);
    EXPECT_EQ(loaded.CanvasHeight(), 300);
    ASSERT_EQ(loaded.Pattern().ShapeCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const PuzzleShape& a = drawn.Pattern().Shape(i);
        const PuzzleShape& b = loaded.Pattern().Shape(i);
        EXPECT_EQ(b.Kind(), a.Kind()) << i;
        EXPECT_EQ(b.FillColor(), a.FillColor()) << i;
        // Points and handles must match exactly after the round trip, so the file keeps every
        // coordinate.
        EXPECT_EQ(b.Points(), a.Points()) << i;
        EXPECT_EQ(b.GetHandles(), a.GetHandles()) << i;
    }
    // The loaded design paints the same canvas bitmap, pixel for pixel.
    EXPECT_EQ(loaded.Canvas(), drawn.Canvas());
    // Loading leaves nothing selected.
    EXPECT_FALSE(loaded.HasSelection());
}

TEST(PatternDesigner, SavingReplacesTheFileWholeAndLeavesNothingElse) {
    test::TempDir temp;
    PatternDesigner designer = With(ShapeKind::Rectangle, {10, 10}, {100, 100});
    ASSERT_EQ(designer.SaveToFile(temp / "a.ppdf"), PatternSave::Saved);
    Drag(designer, {150, 150}, {200, 200});
    // The second save writes over the file from the first.
    ASSERT_EQ(designer.SaveToFile(temp / "a.ppdf"), PatternSave::Saved);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        names.push_back(entry.path().filename().string());
    // Only the target remains: no temporary or other file is left beside it.
    EXPECT_EQ(names, std::vector<std::string>{"a.ppdf"});
    PatternPuzzle reread;
    ASSERT_TRUE(reread.LoadFromFile(temp / "a.ppdf"));
    // A plain PatternPuzzle reads the file back with both shapes.
    EXPECT_EQ(reread.ShapeCount(), 2);
}

TEST(PatternDesigner, AFolderThatCannotBeWrittenIsReported) {
    test::TempDir temp;
    test::WriteText(temp / "file", "not a folder");
    const PatternDesigner designer = With(ShapeKind::Rectangle, {10, 10}, {100, 100});
    // A path through a file and a path through a missing folder both fail with std::system_error.
    EXPECT_THROW(designer.SaveToFile(temp / "file/a.ppdf"), std::system_error);
    EXPECT_THROW(designer.SaveToFile(temp / "missing/a.ppdf"), std::system_error);
    // The missing folder is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(temp / "missing"));
}

TEST(PatternDesigner, WhatWouldNotReadBackIsNotWritten) {
    test::TempDir temp;
    test::WriteText(temp / "kept.ppdf", "earlier work");

    // An empty design writes nothing, and never over a file.
    EXPECT_EQ(PatternDesigner().SaveToFile(temp / "kept.ppdf"), PatternSave::NothingToSave);

    // A shape left far outside a canvas made smaller.
    PatternDesigner shrunk;
    shrunk.SetCanvasWidth(2000);
    shrunk.SetCanvasHeight(2000);
    Drag(shrunk, {1500, 1500}, {1900, 1900});
    shrunk.SetCanvasWidth(100);
    shrunk.SetCanvasHeight(100);
    // The shape at 1500 to 1900 lies wholly outside the 100-square canvas, so the save reports
    // NotReadable.
    EXPECT_EQ(shrunk.SaveToFile(temp / "kept.ppdf"), PatternSave::NotReadable);

    // A shape dragged off the canvas.
    PatternDesigner dragged = With(ShapeKind::Rectangle, {10, 10}, {60, 60});
    // (30, 30) is inside the rectangle, so this drag moves it by 770 each way, to 780..830, off
    // the 400 canvas.
    Drag(dragged, {30, 30}, {800, 800});
    EXPECT_EQ(dragged.SaveToFile(temp / "kept.ppdf"), PatternSave::NotReadable);

    std::ifstream kept(temp / "kept.ppdf");
    std::string text;
    std::getline(kept, text);
    // After all three refusals, the earlier file's text is still there.
    EXPECT_EQ(text, "earlier work");
}

TEST(PatternDesigner, LoadingTakesTheFileCanvasAsItIs) {
    test::TempDir temp;
    const Bytes wide = test::BuiltinPattern("Pattern0023");
    WriteFileAtomically(temp / "wide.ppdf", wide);
    PatternDesigner designer;
    ASSERT_TRUE(designer.LoadFromFile(temp / "wide.ppdf"));
    // The file's 536 x 200 canvas is taken as it is by the designer and by the bitmap.
    EXPECT_EQ(designer.CanvasWidth(), 536);
    EXPECT_EQ(designer.CanvasHeight(), 200);
    EXPECT_EQ(designer.Canvas().Width(), 536);

    // Sides outside what can be typed are kept.
    PatternPuzzle tall;
    tall.SetCanvasSize(50, 4000);
    // The shape is made for the same 50 x 4000 canvas, with its rectangle inside it.
    auto shape = std::make_unique<RectPuzzleShape>(50, 4000);
    shape->SetDesignRect({1, 1, 40, 3000});
    tall.AddShape(std::move(shape));
    Bytes bytes;
    // SaveToStream fills the byte buffer that is then written as a file.
    tall.SaveToStream(bytes);
    WriteFileAtomically(temp / "tall.ppdf", bytes);
    ASSERT_TRUE(designer.LoadFromFile(temp / "tall.ppdf"));
    EXPECT_EQ(designer.CanvasWidth(), 50);
    // The bitmap takes the full 4000-pixel height as well.
    EXPECT_EQ(designer.Canvas().Height(), 4000);
}

TEST(PatternDesigner, AFileThatIsNoPatternLeavesTheDesign) {
    test::TempDir temp;
    test::WriteText(temp / "garbage.ppdf", std::string(100, 'x'));
    test::WriteText(temp / "empty.ppdf", "");
    PatternDesigner designer = With(ShapeKind::Rectangle, {10, 10}, {100, 100});
    designer.SetCanvasWidth(300);
    // Text, an empty file and a missing file each make LoadFromFile return false. The shape, the
    // canvas width and the selection all stay.
    for (const char* name : {"garbage.ppdf", "empty.ppdf", "missing.ppdf"}) {
        EXPECT_FALSE(designer.LoadFromFile(temp / name)) << name;
        EXPECT_EQ(designer.Pattern().ShapeCount(), 1);
        EXPECT_EQ(designer.CanvasWidth(), 300);
        EXPECT_TRUE(designer.HasSelection());
    }
}

} // namespace
} // namespace ornell
