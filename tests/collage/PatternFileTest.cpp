/*
 * Checks that pattern files written by SaveToStream load back to the same bytes, shape kinds and
 * points, and that every damaged, hostile or cut-short file is refused without touching the
 * pattern already loaded. The fixture from test::EveryKind supplies one shape of each kind.
 * test::Fields builds hand-made files, four little-endian bytes per value, for byte layouts no
 * writer would produce.
 */
#include "PatternFiles.h"

#include "collage/BoxPuzzleShapes.h"
#include "collage/PointPuzzleShapes.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Fields;
using test::kMagic;

// Writes into a fresh buffer, so the result holds only this pattern's bytes.
Bytes Saved(const PatternPuzzle& pattern) {
    Bytes bytes;
    pattern.SaveToStream(bytes);
    return bytes;
}

// Concatenates the parts in the given order, so a header part followed by shape parts gives one
// file.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(PatternFile, EveryKindRoundTripsByteForByte) {
    const Bytes file = Saved(test::EveryKind());
    // Header, then per shape kind and colour (8 bytes) and the data: a rectangle 16, a polygon
    // 4 + 4 x 8, a regular polygon 20, a closed curve 20 + 4 + 7 x 8, an ellipse 16.
    EXPECT_EQ(file.size(), 20u + 24 + 44 + 28 + 88 + 24);
    // The header's five fields are the magic, version 1, a shape count of 5 and the 300 × 200
    // canvas set by EveryKind.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 20), Fields({kMagic, 1, 5, 300, 200}));
    PatternPuzzle reread;
    ASSERT_TRUE(reread.LoadFromStream(file));
    // Saving the reread pattern must give the same bytes again, so loading neither drops nor
    // changes any field.
    EXPECT_EQ(Saved(reread), file);
    ASSERT_EQ(reread.ShapeCount(), 5);
    const ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::Polygon, ShapeKind::RegularPolygon,
                               ShapeKind::ClosedCurve, ShapeKind::Ellipse};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(reread.Shape(i).Kind(), kinds[i]);
        // Compares against a freshly built fixture on each pass; the streamed index names the
        // failing shape.
        EXPECT_EQ(reread.Shape(i).Points(), test::EveryKind().Shape(i).Points()) << i;
    }
    // The ellipse's half-transparent fill keeps its alpha byte 0x80 through the round trip.
    EXPECT_EQ(reread.Shape(4).FillColor(), 0x80A5DAF9u);
}

TEST(PatternFile, AnEmptyPatternWritesNothingAndReadingNothingChangesNothing) {
    PatternPuzzle empty;
    EXPECT_TRUE(Saved(empty).empty());
    PatternPuzzle pattern = test::EveryKind();
    // A file of zero bytes is refused, and the earlier shapes and canvas width stay as they were.
    EXPECT_FALSE(pattern.LoadFromStream(Saved(empty)));
    EXPECT_EQ(pattern.ShapeCount(), 5);
    EXPECT_EQ(pattern.CanvasWidth(), 300);
}

TEST(PatternFile, TheReaderTakesTheKindFromTheLowByte) {
    // The kind field 0x7701 has low byte 1, the rectangle kind, so the bits above it are ignored;
    // the rectangle record is colour 0xFF000000 and corners 1, 2, 50, 60.
    const Bytes file =
        Join({Fields({kMagic, 1, 1, 100, 100}), Fields({0x7701, 0xFF000000, 1, 2, 50, 60})});
    PatternPuzzle pattern;
    ASSERT_TRUE(pattern.LoadFromStream(file));
    ASSERT_EQ(pattern.ShapeCount(), 1);
    EXPECT_EQ(pattern.Shape(0).Kind(), ShapeKind::Rectangle);
}

// Damaged and hostile files are dropped whole: the pattern that was there stays, and no read
// goes past the end of the bytes (the sanitizer build checks that).
TEST(PatternFile, DamagedFilesLeaveTheCurrentPattern) {
    // A valid one-shape header on a 400 × 300 canvas, reused by the cases whose damage lies in the
    // shape record.
    const Bytes header1 = Fields({kMagic, 1, 1, 400, 300});
    struct Case {
        const char* what;
        Bytes file;
    };
    // Most cases pair a header with the same small rectangle record (kind 1, colour 0, corners 1,
    // 1, 9, 9), so each case differs from a loadable file in only the named field.
    const Case cases[] = {
        {"header only", Fields({kMagic, 1, 1, 400, 300})},
        {"another magic", Join({Fields({0x50504447, 1, 1, 400, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"version 2", Join({Fields({kMagic, 2, 1, 400, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"no shapes", Join({Fields({kMagic, 1, 0, 400, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"negative count", Join({Fields({kMagic, 1, -1, 400, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"count beyond the file",
         Join({Fields({kMagic, 1, 1000, 400, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"one shape short",
         Join({Fields({kMagic, 1, 2, 400, 300}), Fields({1, 0, 1, 1, 9, 9, 0})})},
        {"zero canvas width", Join({Fields({kMagic, 1, 1, 0, 300}), Fields({1, 0, 1, 1, 9, 9})})},
        {"negative canvas height",
         Join({Fields({kMagic, 1, 1, 400, -5}), Fields({1, 0, 1, 1, 9, 9})})},
        {"unknown kind 7", Join({header1, Fields({7, 0, 1, 1, 9, 9})})},
        {"kind 0", Join({header1, Fields({0, 0, 1, 1, 9, 9})})},
        {"rectangle cut short", Join({header1, Fields({1, 0, 1, 1, 9})})},
        {"polygon with more points than bytes",
         Join({header1, Fields({2, 0, 1000000, 1, 1, 2, 2})})},
        {"polygon count negative", Join({header1, Fields({2, 0, -2, 1, 1, 2, 2})})},
        {"polygon count past the end", Join({header1, Fields({2, 0, 3, 1, 1, 2, 2, 3})})},
        {"regular polygon of 2 edges", Join({header1, Fields({3, 0, 50, 50, 80, 50, 2})})},
        {"regular polygon of 101 edges", Join({header1, Fields({3, 0, 50, 50, 80, 50, 101})})},
        {"regular polygon cut short", Join({header1, Fields({3, 0, 50, 50, 80, 50})})},
        {"closed curve count not 3n + 1",
         Join({header1, Fields({4, 0, 50, 50, 80, 80, 2, 6, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6})})},
        {"closed curve of 1 edge",
         Join({header1, Fields({4, 0, 50, 50, 80, 80, 1, 4, 1, 1, 2, 2, 3, 3, 1, 1})})},
        {"closed curve count past the end",
         Join({header1, Fields({4, 0, 50, 50, 80, 80, 2, 7, 1, 1})})},
        {"a shape too large to draw",
         Join({header1, Fields({1, 0, -2000000000, -2000000000, 2000000000, 2000000000})})},
    };
    for (const Case& c : cases) {
        PatternPuzzle pattern = test::EveryKind();
        const Bytes before = Saved(pattern);
        EXPECT_FALSE(pattern.LoadFromStream(c.file)) << c.what;
        // Comparing the saved bytes, rather than the shape count alone, also shows that the canvas
        // size and every shape survived.
        EXPECT_EQ(Saved(pattern), before) << c.what;
    }
}

TEST(PatternFile, EveryCutOfAGoodFileIsRefused) {
    const Bytes file = Saved(test::EveryKind());
    // Keeps every prefix shorter than the whole file, including cuts on a shape boundary, which
    // fail because the header still promises five shapes.
    for (std::size_t keep = 0; keep < file.size(); ++keep) {
        PatternPuzzle pattern;
        EXPECT_FALSE(pattern.LoadFromStream({file.data(), keep})) << keep;
        EXPECT_EQ(pattern.ShapeCount(), 0) << keep;
    }
}

TEST(PatternFile, DamageAnywhereNeverReadsOutOfBounds) {
    const Bytes file = Saved(test::EveryKind());
    for (std::size_t at = 0; at < file.size(); ++at)
        for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            Bytes damaged = file;
            damaged[at] ^= flip;
            PatternPuzzle pattern;
            // Some flips, in a colour byte for instance, still give a valid file; an accepted file
            // must hold shapes and render at 60 × 40.
            if (pattern.LoadFromStream(damaged)) {
                EXPECT_GT(pattern.ShapeCount(), 0);
                pattern.RenderAt(60, 40);
            }
        }
}

TEST(PatternFile, ExtraBytesAfterTheLastShapeAreLeftUnread) {
    // The reader stops after the counted shapes, so three trailing bytes neither fail the load nor
    // add a shape.
    const Bytes file = Join({Saved(test::EveryKind()), Bytes{1, 2, 3}});
    PatternPuzzle pattern;
    EXPECT_TRUE(pattern.LoadFromStream(file));
    EXPECT_EQ(pattern.ShapeCount(), 5);
}

} // namespace
} // namespace ornell
