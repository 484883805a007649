/*
 * Checks PatternPuzzle as a whole: a built-in pattern read through test::BuiltinPattern and drawn
 * at another size, later shapes covering earlier ones both in the output and in ShapeAt, a shape
 * too big for the output size left out, editing through the selection, picture files handed to
 * shapes by exact name, and drawing flags set on the pattern carried onto the shapes it then
 * loads. Each test calls RenderAt before it reads Output, ShapeAt or a shape's scaled rectangle.
 */
#include "PatternFiles.h"

#include "collage/BoxPuzzleShapes.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// The reference form of dynamic_cast throws std::bad_cast when the shape is not a BoxPuzzleShape,
// so a shape of the wrong kind fails the test instead of yielding a null pointer.
const BoxPuzzleShape& Box(const PatternPuzzle& pattern, int i) {
    return dynamic_cast<const BoxPuzzleShape&>(pattern.Shape(i));
}

// EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; after
// a failed load the pattern is still returned and the checks that follow fail.
PatternPuzzle Pattern0001() {
    PatternPuzzle pattern;
    EXPECT_TRUE(pattern.LoadFromStream(test::BuiltinPattern("Pattern0001")));
    return pattern;
}

TEST(PatternPuzzle, Pattern0001IsThreePanelsAndRendersStretched) {
    PatternPuzzle pattern = Pattern0001();
    EXPECT_EQ(pattern.CanvasWidth(), 400);
    EXPECT_EQ(pattern.CanvasHeight(), 400);
    ASSERT_EQ(pattern.ShapeCount(), 3);
    const std::pair<Rect, Color32> expected[] = {
        {{3, 3, 197, 197}, 0xFFFF99C2},
        {{3, 202, 197, 396}, 0xFFB6D172},
        {{202, 3, 396, 396}, 0xFFFFDB72},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pattern.Shape(i).Kind(), ShapeKind::Rectangle);
        EXPECT_EQ(Box(pattern, i).DesignRect(), expected[i].first);
        EXPECT_EQ(pattern.Shape(i).FillColor(), expected[i].second);
    }
    // At 800 x 400 every x doubles and every y stays.
    pattern.RenderAt(800, 400);
    ASSERT_EQ(pattern.Output().Width(), 800);
    for (int i = 0; i < 3; ++i) {
        const Rect& d = expected[i].first;
        EXPECT_EQ(Box(pattern, i).ScaledRect(), (Rect{2 * d.left, d.top, 2 * d.right, d.bottom}));
    }
    // With x doubled, panel 1 at 3..197 becomes 6..394 and panel 3 starts at 404. So (200, 100)
    // falls in panel 1, (600, 300) in panel 3, and x 398 lies between them.
    EXPECT_EQ(pattern.Output().Pixel(200, 100), 0xFFFF99C2u);
    EXPECT_EQ(pattern.Output().Pixel(600, 300), 0xFFFFDB72u);
    EXPECT_EQ(pattern.Output().Pixel(398, 100), 0u) << "the gap between panels is transparent";
}

TEST(PatternPuzzle, LaterShapesLieOnTopForDrawingAndHitting) {
    PatternPuzzle pattern;
    pattern.SetCanvasSize(100, 100);
    // The blue square is added second, so over the overlap 40..59 it is index 1 for ShapeAt and
    // the colour in the output. (90, 10) lies in neither square and gives -1.
    for (auto [rect, colour] : {std::pair{Rect{0, 0, 59, 59}, 0xFFFF0000u},
                                std::pair{Rect{40, 40, 99, 99}, 0xFF0000FFu}}) {
        // Each shape is made with the pattern's 100 × 100 canvas size.
        auto shape = std::make_unique<RectPuzzleShape>(100, 100);
        shape->SetDesignRect(rect);
        shape->SetFillColor(colour);
        pattern.AddShape(std::move(shape));
    }
    pattern.RenderAt(100, 100);
    EXPECT_EQ(pattern.ShapeAt({50, 50}), 1);
    EXPECT_EQ(pattern.ShapeAt({10, 10}), 0);
    EXPECT_EQ(pattern.ShapeAt({90, 10}), -1);
    EXPECT_EQ(pattern.Output().Pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(pattern.Output().Pixel(30, 30), 0xFFFF0000u);
    // DrawShapes paints onto a bitmap that already holds white, and pixels outside every shape
    // keep that white.
    Bitmap32 fills(100, 100, 0xFFFFFFFF);
    pattern.DrawShapes(fills);
    EXPECT_EQ(fills.Pixel(50, 50), 0xFF0000FFu);
    EXPECT_EQ(fills.Pixel(90, 10), 0xFFFFFFFFu);
}

TEST(PatternPuzzle, AShapeTooLargeAtTheRenderedSizeIsLeftOut) {
    PatternPuzzle pattern;
    pattern.SetCanvasSize(100, 100);
    auto huge = std::make_unique<RectPuzzleShape>(100, 100);
    huge->SetDesignRect({-1000, -1000, 1000, 1000});
    huge->SetFillColor(0xFFFF0000);
    pattern.AddShape(std::move(huge));
    auto small = std::make_unique<RectPuzzleShape>(100, 100);
    small->SetDesignRect({10, 10, 20, 20});
    small->SetFillColor(0xFF0000FF);
    pattern.AddShape(std::move(small));
    pattern.RenderAt(2000, 2000); // the first shape would be 40020 pixels wide
    // At a scale of 20 the small square 10..20 becomes 200..400, so (300, 300) shows it. (100,
    // 100) lies under the left-out shape only and stays transparent.
    EXPECT_EQ(pattern.Output().Pixel(300, 300), 0xFF0000FFu);
    EXPECT_EQ(pattern.Output().Pixel(100, 100), 0u);
    EXPECT_TRUE(pattern.Shape(0).Mask().Empty());
    // Rendering again at the canvas size rebuilds every shape, so the large one gets its mask back
    // and covers (50, 50), which the small square at 10..20 does not reach.
    pattern.RenderAt(100, 100);
    EXPECT_EQ(pattern.Output().Pixel(50, 50), 0xFFFF0000u) << "drawn again where it fits";
}

TEST(PatternPuzzle, SelectionDuplicateAndDelete) {
    PatternPuzzle pattern = Pattern0001();
    pattern.SelectShape(1);
    pattern.SelectShape(7);
    EXPECT_EQ(pattern.SelectedIndex(), 1) << "an index outside the list is ignored";
    // DuplicateSelected appends the copy at the end and selects it, so index 3 is shape 1's copy,
    // with the same rectangle and colour.
    pattern.DuplicateSelected();
    ASSERT_EQ(pattern.ShapeCount(), 4);
    EXPECT_EQ(pattern.SelectedIndex(), 3);
    EXPECT_EQ(pattern.SelectedShape(), &pattern.Shape(3));
    EXPECT_EQ(pattern.SelectedCount(), 1);
    EXPECT_EQ(Box(pattern, 3).DesignRect(), Box(pattern, 1).DesignRect()) << "lies on top";
    EXPECT_EQ(pattern.Shape(3).FillColor(), 0xFFB6D172u);
    pattern.MoveSelected(10, -2);
    // {3, 202, 197, 396} moved by 10 and -2 gives {13, 200, 207, 394}; shape 1 stays where it was.
    EXPECT_EQ(Box(pattern, 3).DesignRect(), (Rect{13, 200, 207, 394}));
    pattern.SetSelectedColor(0xFF000000);
    EXPECT_EQ(pattern.Shape(3).FillColor(), 0xFF000000u);
    EXPECT_EQ(pattern.Shape(1).FillColor(), 0xFFB6D172u);
    // After a delete there is no selection, so SelectedShape gives nullptr.
    pattern.DeleteSelected();
    EXPECT_EQ(pattern.ShapeCount(), 3);
    EXPECT_EQ(pattern.SelectedIndex(), -1);
    EXPECT_EQ(pattern.SelectedShape(), nullptr);
}

TEST(PatternPuzzle, PicturesAreGivenToEmptyShapesAndMatchedByExactName) {
    test::TempDir dir;
    for (const char* name : {"a.png", "b.png", "c.png", "A.png"})
        SavePNG(dir / name, Bitmap32(20, 20, 0xFF336699));
    PatternPuzzle pattern = Pattern0001();
    pattern.SetShapeImage(1, dir / "c.png");
    // The names go, from the start of the list, to the shapes still empty.
    pattern.FillEmptyShapes({dir / "a.png", dir / "b.png", dir / "A.png"});
    // So a.png goes to shape 0 and b.png to shape 2, while shape 1 keeps c.png and A.png is left
    // over.
    EXPECT_EQ(pattern.Shape(0).ImageFileName(), dir / "a.png");
    EXPECT_EQ(pattern.Shape(1).ImageFileName(), dir / "c.png");
    EXPECT_EQ(pattern.Shape(2).ImageFileName(), dir / "b.png");
    EXPECT_EQ(pattern.EmptyShapeCount(), 0);

    pattern.ReplaceImageFile(dir / "A.png", dir / "c.png");
    EXPECT_EQ(pattern.Shape(0).ImageFileName(), dir / "a.png") << "names are case-sensitive";
    pattern.ReplaceImageFile(dir / "a.png", dir / "c.png");
    EXPECT_EQ(pattern.Shape(0).ImageFileName(), dir / "c.png");
    // Shapes 0 and 1 both hold c.png at this point, so removing that name empties two shapes at
    // once.
    pattern.RemoveImageFile(dir / "c.png");
    EXPECT_EQ(pattern.EmptyShapeCount(), 2);
    EXPECT_EQ(pattern.Shape(2).ImageFileName(), dir / "b.png");
    pattern.RemoveAllImages();
    EXPECT_EQ(pattern.EmptyShapeCount(), 3);
}

TEST(PatternPuzzle, LoadingAFileKeepsThePatternsDrawingFlags) {
    test::TempDir dir;
    Bytes bytes;
    test::EveryKind().SaveToStream(bytes);
    WriteFileAtomically(dir / "kinds.ppdf", bytes);
    PatternPuzzle pattern;
    // The flags are set before the load, and every shape read from the file takes them on.
    pattern.SetRoundedCorner(true);
    pattern.SetShadow(true);
    ASSERT_TRUE(pattern.LoadFromFile(dir / "kinds.ppdf"));
    for (int i = 0; i < pattern.ShapeCount(); ++i) {
        EXPECT_TRUE(pattern.Shape(i).RoundedCorner()) << i;
        EXPECT_TRUE(pattern.Shape(i).Shadow()) << i;
    }
    // A missing file fails and leaves the five shapes from the earlier load in place.
    EXPECT_FALSE(pattern.LoadFromFile(dir / "missing.ppdf"));
    EXPECT_EQ(pattern.ShapeCount(), 5);
}

} // namespace
} // namespace ornell
