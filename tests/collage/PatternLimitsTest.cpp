// Pattern files beyond what the designer makes: refused whole, or read and drawn in bounded
// memory and time.
#include "ChildCost.h"
#include "PatternFiles.h"

#include "collage/PatternStream.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace ornell {
namespace {

using test::Fields;
using test::kMagic;

// The one fill colour put into every generated record, so the cases differ only in counts, sizes
// and coordinates.
constexpr std::int64_t kColour = 0xFFFF99C2;

// Concatenates the parts in order, so a case reads as its header first and then its shape records;
// an empty list gives an empty file.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The header carries the shape count the file claims along with the canvas width and height; how
// many records follow is up to the caller, so a claim can be made without the records to back it.
Bytes Header(std::int64_t count, std::int64_t width, std::int64_t height) {
    return Fields({kMagic, 1, count, width, height});
}

// One rectangle record: kind 1, the colour, then left, top, right and bottom as given. Nothing is
// checked here, so out-of-range edges reach the reader untouched.
Bytes Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    return Fields({1, kColour, left, top, right, bottom});
}

// Copies the record `times` times end to end; a count of zero or less gives no bytes.
Bytes Repeated(const Bytes& record, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), record.begin(), record.end());
    return all;
}

// Writes kind 2, the colour and a point count taken from the vector, so the count always matches
// the pairs that follow. A polygon claiming more points than it gives has to be built by hand with
// Fields, as in the bounded-memory test.
Bytes Polygon(const std::vector<Point>& points) {
    std::vector<std::int64_t> fields{2, kColour, static_cast<std::int64_t>(points.size())};
    for (const Point& p : points) {
        fields.push_back(p.x);
        fields.push_back(p.y);
    }
    Bytes bytes;
    for (std::int64_t v : fields) {
        const Bytes one = Fields({v});
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// A polygon whose points run from the top to `height` and back, left to right: every edge
// crosses every row, the costliest outline to fill for its points.
Bytes Zigzag(int points, int width, int height) {
    std::vector<Point> zigzag;
    for (int i = 0; i < points; ++i)
        zigzag.push_back({static_cast<int>(std::int64_t{width} * i / points), i % 2 * height});
    return Polygon(zigzag);
}

// A polygon of `points` points on the circle through (cx, cy) of radius r.
Bytes Round(int points, int cx, int cy, int r) {
    std::vector<Point> round;
    for (int i = 0; i < points; ++i) {
        // The cast truncates toward zero, so points may sit a pixel inside the exact circle. With
        // centre (150, 100) and r 90 they stay within 60..240 by 10..190, inside the 300 × 200
        // canvas used.
        const double a = 2 * std::numbers::pi * i / points;
        round.push_back(
            {cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a))});
    }
    return Polygon(round);
}

// 16 x 16 squares of 20 pixels on a 320 x 320 canvas: the most shapes, their outlines going
// round the canvas 16 times together.
Bytes Grid() {
    Bytes grid;
    for (int y = 0; y < 320; y += 20)
        for (int x = 0; x < 320; x += 20) {
            // Right and bottom are x + 19 and y + 19, so neighbouring squares touch without
            // overlapping: the first spans 0..19 and the next starts at 20.
            const Bytes square = Rectangle(x, y, x + 19, y + 19);
            grid.insert(grid.end(), square.begin(), square.end());
        }
    return grid;
}

TEST(PatternLimits, TheLimitsReadAndBeyondThemTheFileIsRefused) {
    const int side = kMaxPatternCanvasSide;
    // Each case holds a whole file and whether LoadFromStream should accept it. The canvas cases
    // pair an over-wide or over-high canvas with a small valid rectangle, so only the canvas size
    // can cause the refusal. The shape-count case gives every record it claims, so the count
    // itself is refused, not a short file.
    struct Case {
        const char* what;
        Bytes file;
        bool reads;
    };
    // The outline and edge cases turn on single numbers. One rectangle from (-300, -200) to (600,
    // 400), a whole canvas beyond each side, reads, but eleven of them together (3 rounds each, 33
    // in all) are refused. A left edge of -301 or a bottom edge of 401 is refused. The zigzag
    // reads at height 185 but not at 200.
    const Case cases[] = {
        {"the largest canvas", Join({Header(1, side, side), Rectangle(0, 0, side, side)}), true},
        {"a canvas a pixel wider", Join({Header(1, side + 1, 300), Rectangle(0, 0, 10, 10)}),
         false},
        {"a canvas a pixel higher", Join({Header(1, 300, side + 1), Rectangle(0, 0, 10, 10)}),
         false},
        {"the most shapes, a grid of 16 x 16", Join({Header(kMaxPatternShapes, 320, 320), Grid()}),
         true},
        {"one shape more",
         Join({Header(kMaxPatternShapes + 1, 320, 320), Grid(), Rectangle(0, 0, 10, 10)}), false},
        {"the most polygon points",
         Join({Header(1, 300, 200), Round(kMaxPolygonPoints, 150, 100, 90)}), true},
        {"one polygon point more",
         Join({Header(1, 300, 200), Round(kMaxPolygonPoints + 1, 150, 100, 90)}), false},
        {"an outline going round the canvas 3.9 times",
         Join({Header(1, 300, 200), Zigzag(20, 300, 185)}), true},
        {"an outline going round the canvas 4.2 times",
         Join({Header(1, 300, 200), Zigzag(20, 300, 200)}), false},
        {"outlines going round the canvas 33 times together",
         Join({Header(11, 300, 200), Repeated(Rectangle(-300, -200, 600, 400), 11)}), false},
        {"a shape sticking out a canvas side all round",
         Join({Header(1, 300, 200), Rectangle(-300, -200, 600, 400)}), true},
        {"a left edge a pixel further out",
         Join({Header(1, 300, 200), Rectangle(-301, 0, 100, 100)}), false},
        {"a bottom edge a pixel further out",
         Join({Header(1, 300, 200), Rectangle(0, 0, 100, 401)}), false},
        {"a polygon point far out",
         Join({Header(1, 300, 200), Fields({2, kColour, 3, 0, 0, 100, 100, 100000, 0})}), false},
        {"a closed curve's control point far out",
         Join({Header(1, 300, 200),
               Fields({4,  kColour, 100, 100, 150, 150, 2,   7,   50,    50, 50,
                       50, 50,      150, 100, 150, 150, 150, 150, -9999, 50, 50})}),
         false},
        {"a regular polygon whose vertices reach far out from points near the canvas",
         Join({Header(1, 300, 200), Fields({3, kColour, 600, 400, -300, -200, 6})}), false},
        {"the 92-byte file of three shapes on a 16000-pixel canvas",
         Join({Header(3, 16000, 16000), Repeated(Rectangle(0, 0, 15999, 15999), 3)}), false},
    };
    // Each case starts from a fresh pattern filled by test::EveryKind, so no earlier load carries
    // into the next case.
    for (const Case& c : cases) {
        PatternPuzzle pattern = test::EveryKind();
        EXPECT_EQ(pattern.LoadFromStream(c.file), c.reads) << c.what;
        // Only refusals are checked for the count: a refused file must leave the five shapes the
        // pattern held before, neither half-loaded nor emptied.
        if (!c.reads) {
            EXPECT_EQ(pattern.ShapeCount(), 5) << c.what << ": the pattern stays";
        }
    }
}

// The most shapes on the largest canvas, nearly as long as the outlines may be together: nine
// rectangles round the whole margin (3 rounds of the canvas each), the rest small.
Bytes Largest() {
    const int side = kMaxPatternCanvasSide;
    // The nine margin rectangles span -side..2 × side, one canvas beyond every edge, and at 3
    // rounds each they give 27 rounds of outline. The remaining kMaxPatternShapes − 9 records are
    // 50 × 50 squares that add little.
    return Join({Header(kMaxPatternShapes, side, side),
                 Repeated(Rectangle(-side, -side, 2 * side, 2 * side), 9),
                 Repeated(Rectangle(0, 0, 50, 50), kMaxPatternShapes - 9)});
}

// Each file is read, as `ornell pattern dump` does, and then drawn, as the collage does, in a
// child process that must stay within the memory and time given.
TEST(PatternLimits, HostileFilesFailOrFinishInBoundedMemoryAndTime) {
    const int side = kMaxPatternCanvasSide;
    struct Case {
        const char* what;
        Bytes file;
        bool reads;
        int renderWidth; // 0: read only
        int renderHeight;
        // Upper bound on the child's peak memory in MiB; it is compared below against a figure in
        // KiB.
        std::int64_t maxMiB;
        double maxSeconds;
    };
    // The first case is the 16000-pixel file the first test refuses, here required to fail within
    // 16 MiB and 3 seconds. The last case claims the most shapes but gives one record, so the read
    // must fail within half a second and 16 MiB.
    const Case cases[] = {
        {"three shapes filling a 16000-pixel canvas",
         Join({Header(3, 16000, 16000), Repeated(Rectangle(0, 0, 15999, 15999), 3)}), false, 0, 0,
         16, 3},
        {"the most shapes on the largest canvas, nine round the whole margin, read", Largest(),
         true, 0, 0, 16, 3},
        {"the same drawn at 1024 x 768", Largest(), true, 1024, 768, 200, 15},
        {"a 20000-point zigzag", Join({Header(1, 2000, 2000), Zigzag(20000, 2000, 2000)}), false, 0,
         0, 16, 3},
        {"the longest zigzag the limits allow, drawn at 1000 x 1000",
         Join({Header(1, side, side), Zigzag(kMaxPolygonPoints, side, 450)}), true, 1000, 1000, 200,
         10},
        {"a polygon claiming 2^31 - 1 points",
         Join({Header(1, 300, 200), Fields({2, kColour, 0x7FFFFFFF, 1, 1})}), false, 0, 0, 16, 3},
        {"the most shapes claimed, one given",
         Join({Header(kMaxPatternShapes, 300, 200), Rectangle(0, 0, 10, 10)}), false, 0, 0, 16,
         0.5},
    };
    for (const Case& c : cases) {
        // The clock starts before the child is created, so the time bound covers starting the
        // child as well as reading and drawing.
        const auto start = std::chrono::steady_clock::now();
        const test::ChildCost cost = test::CostInChild(
            [&] {
                PatternPuzzle pattern;
                if (!pattern.LoadFromStream(c.file)) return false;
                if (c.renderWidth > 0) pattern.RenderAt(c.renderWidth, c.renderHeight);
                return true;
            },
            30);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A child that did not finish stops the whole test, since its success, memory and time
        // would not be meaningful.
        ASSERT_TRUE(cost.finished) << c.what;
        EXPECT_EQ(cost.succeeded, c.reads) << c.what;
        // peakKiB is in KiB, so the MiB bound is multiplied by 1024: 16 MiB allows anything under
        // 16384 KiB.
        EXPECT_LT(cost.peakKiB, c.maxMiB * 1024) << c.what;
        EXPECT_LT(seconds, c.maxSeconds) << c.what;
    }
}

} // namespace
} // namespace ornell
