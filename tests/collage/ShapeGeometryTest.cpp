/*
 * Checks the integer geometry under collage shapes against hand-worked numbers: coordinate
 * scaling, flips and quarter turns about a point list's bounding box, regular polygon vertices,
 * closed-curve control points, even-odd hit testing on fixed-point outlines and Bezier flattening.
 * Most tests run a table of cases through one function and stream the input into the failure
 * message. Only the flattened arc is checked against distance bounds instead of exact points.
 */
#include "collage/ShapeGeometry.h"
#include "collage/Bezier.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

TEST(ScaleCoordinate, TruncatesTowardZeroAndNeverOverflows) {
    struct Case {
        int value, scaled, canvas, expected;
    };
    // Each row is value x scaled / canvas, as 197 x 800 / 400 = 394. 1000000 x 5000 = 5e9 does not
    // fit in 32 bits while 12500000 does, so the product needs 64 bits; INT_MAX x 5000 / 400 is
    // still too large after dividing and is expected back as INT_MAX.
    const Case cases[] = {
        {3, 800, 400, 6},
        {197, 800, 400, 394},
        {7, 1, 2, 3},                  // 3.5 truncates
        {-7, 1, 2, -3},                // toward zero, not down
        {INT_MAX, 5000, 400, INT_MAX}, // the product needs 64 bits; the result is held
        {INT_MIN, 5000, 1, INT_MIN},
        {1000000, 5000, 400, 12500000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleCoordinate(c.value, c.scaled, c.canvas), c.expected)
            << c.value << " * " << c.scaled << " / " << c.canvas;
}

TEST(MovePoints, FlipsAndTurnsAboutTheBoxCentre) {
    const std::vector<Point> corners{{10, 10}, {50, 30}};
    struct Case {
        PointMove move;
        std::vector<Point> expected;
    };
    // With y growing downward the box centre is (30, 20); (10, 10), 20 left and 10 above it, turns
    // clockwise to 10 right and 20 above, which is (40, 0). A flip mirrors within the box: x = 10
    // becomes 10 + 50 - 10 = 50.
    const Case cases[] = {
        {PointMove::FlipHorizontal, {{50, 10}, {10, 30}}},
        {PointMove::FlipVertical, {{10, 30}, {50, 10}}},
        // The rectangle (10, 10, 50, 30) turned clockwise covers (20, 0, 40, 40).
        {PointMove::TurnClockwise, {{40, 0}, {20, 40}}},
        {PointMove::TurnAnticlockwise, {{20, 40}, {40, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Point> points = corners;
        MovePoints(points, c.move);
        EXPECT_EQ(points, c.expected) << static_cast<int>(c.move);
    }
    std::vector<Point> single{{5, 9}};
    MovePoints(single, PointMove::TurnClockwise);
    EXPECT_EQ(single, (std::vector<Point>{{5, 9}})) << "fewer than 2 points are left alone";
}

TEST(MovePoints, FourQuarterTurnsOfASquareBoxComeBack) {
    // The box 0..40 is square, so each quarter turn leaves the box where it was and integer
    // results cannot drift; the inner point (13, 27) checks more than the corners.
    const std::vector<Point> start{{0, 0}, {40, 0}, {40, 40}, {13, 27}};
    std::vector<Point> points = start;
    for (int i = 0; i < 4; ++i) MovePoints(points, PointMove::TurnClockwise);
    EXPECT_EQ(points, start);
    MovePoints(points, PointMove::TurnClockwise);
    MovePoints(points, PointMove::TurnAnticlockwise);
    EXPECT_EQ(points, start);
}

TEST(RegularPolygonVertices, StartAtTheVertexAndRunClockwise) {
    const std::vector<Point> square = RegularPolygonVertices({100, 100}, {150, 100}, 4);
    EXPECT_EQ(square, (std::vector<Point>{{150, 100}, {100, 150}, {50, 100}, {100, 50}}));
    const std::vector<Point> pentagon = RegularPolygonVertices({0, 0}, {0, -100}, 5);
    ASSERT_EQ(pentagon.size(), 5u);
    EXPECT_EQ(pentagon[0], (Point{0, -100}));
    // The top vertex at radius 100 turned 72 degrees lands at (95.1, -30.9); the expected -31
    // shows coordinates are rounded to nearest, not truncated.
    EXPECT_EQ(pentagon[1], (Point{95, -31})) << "clockwise on screen: right of the top vertex";
    for (int n : {2, 101, 0, -3})
        EXPECT_TRUE(RegularPolygonVertices({0, 0}, {9, 9}, n).empty()) << n;
}

TEST(ClosedCurveControlPoints, HoldThreeTimesTheEdgesPlusOne) {
    // With 2 edges the vertex (130, 70) marks a corner of the box centre +-(30, 20); the curve
    // runs through the top and bottom middles with the box corners as controls, giving 3 x 2 + 1 =
    // 7 points.
    const std::vector<Point> oval = ClosedCurveControlPoints({100, 50}, {130, 70}, 2);
    EXPECT_EQ(oval,
              (std::vector<Point>{
                  {100, 30}, {70, 30}, {70, 70}, {100, 70}, {130, 70}, {130, 30}, {100, 30}}));
    const std::vector<Point> square = ClosedCurveControlPoints({100, 100}, {150, 100}, 4);
    ASSERT_EQ(square.size(), 13u);
    // Straight edges: each vertex repeated, so every segment starts as a line.
    EXPECT_EQ(square, (std::vector<Point>{{150, 100},
                                          {150, 100},
                                          {100, 150},
                                          {100, 150},
                                          {100, 150},
                                          {50, 100},
                                          {50, 100},
                                          {50, 100},
                                          {100, 50},
                                          {100, 50},
                                          {100, 50},
                                          {150, 100},
                                          {150, 100}}));
    EXPECT_TRUE(ClosedCurveControlPoints({0, 0}, {5, 5}, 1).empty());
    EXPECT_TRUE(ClosedCurveControlPoints({0, 0}, {5, 5}, 101).empty());
}

TEST(InsideEvenOdd, CountsCrossingsToTheRight) {
    // A square with a square hole, as one self-overlapping outline.
    std::vector<FixedPoint> ring;
    for (Point p : std::vector<Point>{
             {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}})
        ring.push_back(ToFixed(p.x, p.y));
    // From (1, 5) a ray to the right crosses x = 3, 7 and 10, an odd count, so inside; from (5, 5)
    // it crosses only x = 7 and 10.
    EXPECT_TRUE(InsideEvenOdd(ring, {1, 5}));
    EXPECT_FALSE(InsideEvenOdd(ring, {5, 5})) << "the hole";
    EXPECT_FALSE(InsideEvenOdd(ring, {11, 5}));
    EXPECT_TRUE(InsideEvenOdd(ring, {0, 5})) << "a left edge is inside";
    EXPECT_FALSE(InsideEvenOdd(ring, {10, 5})) << "a right edge is outside";
    EXPECT_FALSE(InsideEvenOdd({}, {0, 0}));
}

TEST(FlattenBezier, NeedsThreePointsASegmentPlusOne) {
    // A list is taken only if it holds 3k + 1 points with k at least 1, so 4 or 7 would pass and
    // every count here fails.
    for (std::size_t n : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
        const std::vector<Point> controls(n, Point{4, 4});
        EXPECT_TRUE(FlattenBezier(controls).empty()) << n;
    }
    // A straight segment is flat at once: its start and its end.
    const std::vector<Point> line{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    EXPECT_EQ(FlattenBezier(line), (std::vector<Point>{{0, 0}, {30, 0}}));
}

TEST(FlattenBezier, SplitsUntilEachPieceIsFlat) {
    // A quarter-circle-like arc of radius 100: every point lies close to the curve, and
    // consecutive points are a few pixels apart.
    const std::vector<Point> arc{{100, 0}, {100, 55}, {55, 100}, {0, 100}};
    const std::vector<Point> points = FlattenBezier(arc);
    ASSERT_GT(points.size(), 8u);
    EXPECT_EQ(points.front(), (Point{100, 0}));
    EXPECT_EQ(points.back(), (Point{0, 100}));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double r = std::hypot(points[i].x, points[i].y);
        EXPECT_NEAR(r, 100, 1.5) << i;
        if (i > 0) {
            EXPECT_LT(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y), 20);
        }
    }
}

TEST(FlattenBezier, EndsOnAbsurdCoordinates) {
    // Far beyond any canvas, floats can no longer halve the segment; the split still ends.
    const std::vector<Point> wild{
        {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
    const std::vector<Point> points = FlattenBezier(wild);
    // Splitting stops at depth kMaxBezierDepth whatever the floats do, so one segment yields at
    // most 2^depth pieces and one more point.
    EXPECT_LE(points.size(), (1u << kMaxBezierDepth) + 1);
}

TEST(EllipseControlPoints, RunThroughTheEdgeMiddles) {
    const std::vector<FloatPoint> c = EllipseControlPoints({0, 0, 200, 100});
    ASSERT_EQ(c.size(), 13u);
    const std::pair<float, float> middles[] = {{100, 0}, {200, 50}, {100, 100}, {0, 50}, {100, 0}};
    // Points 0, 3, 6, 9 and 12 lie on the curve, starting at the top middle and running clockwise
    // on screen back to it.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(c[3 * i].x, middles[i].first) << i;
        EXPECT_FLOAT_EQ(c[3 * i].y, middles[i].second) << i;
    }
    // Inner points: 0.2761424 x the full width along the top, x the full height down the side.
    EXPECT_FLOAT_EQ(c[1].x, 100 + 0.2761424f * 200);
    EXPECT_FLOAT_EQ(c[2].y, 50 - 0.2761424f * 100);
}

} // namespace
} // namespace ornell
