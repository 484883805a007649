/*
 * Tests ShapeSelection, which places a selection shape over a picture and answers which pixels lie
 * inside it. The selection holds a box and a per-pixel inside test, plus a mask that is black
 * outside and white inside. A processed copy of the picture is where a tool writes its changes.
 * compose builds a preview that shows processed pixels inside and dimmed original pixels outside.
 * commitTo writes processed pixels back only inside the shape, and cropTo cuts a target down to
 * the box. moveBoxTo keeps the box within the picture, and the last test runs the same calls on
 * one-pixel and empty pictures.
 */
#include "PhotoLike.h"
#include "dialogs/ShapeSelection.h"
#include "raster/PixelOperations.h"

#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// Where each shape starts on a 300 × 300 picture: in the box 100..200, corners cut by the
// ellipse more than by the rounded rectangle's 45-pixel corners.
TEST(ShapeSelectionMask, EachShapeCoversItsPixels) {
    // Expected answer of each of the three shapes for one pixel.
    struct Probe {
        int x, y;
        bool rectangle, ellipse, roundRectangle;
    };
    // 200 and 99 fall outside every shape, so the box is half-open. (103,103) and (196,196) sit in
    // the rectangle's corners but outside both curved shapes. (110,110) is inside the rounded
    // corner yet still outside the ellipse.
    const Probe probes[] = {
        {100, 100, true, false, false}, {103, 103, true, false, false},
        {110, 110, true, false, true},  {150, 150, true, true, true},
        {100, 150, true, true, true},   {199, 150, true, true, true},
        {150, 199, true, true, true},   {200, 150, false, false, false},
        {150, 99, false, false, false}, {196, 196, true, false, false},
    };
    // For this size the box is the middle third; the fill colour only has to be opaque.
    const Bitmap32 picture(300, 300, 0xFF336699);
    const ShapeSelection rectangle(picture, SelectionShape::Rectangle);
    const ShapeSelection ellipse(picture, SelectionShape::Ellipse);
    const ShapeSelection roundRectangle(picture, SelectionShape::RoundRectangle);
    // Rect is left, top, right, bottom, with right and bottom exclusive, as the probes at 200
    // show.
    EXPECT_EQ(rectangle.box(), (Rect{100, 100, 200, 200}));
    for (const Probe& p : probes) {
        // Each failure is labelled with the probe's coordinates.
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(rectangle.inside(p.x, p.y), p.rectangle);
        EXPECT_EQ(ellipse.inside(p.x, p.y), p.ellipse);
        EXPECT_EQ(roundRectangle.inside(p.x, p.y), p.roundRectangle);
    }
    // Outside is opaque black, inside white.
    EXPECT_EQ(rectangle.mask().Pixel(0, 0), 0xFF000000u);
    // Only the colour channels are compared inside; the mask's alpha there is not checked.
    EXPECT_EQ(rectangle.mask().Pixel(150, 150) & 0xFFFFFF, 0xFFFFFFu);
}

// All cases run in order on one selection, so each starts from the box the previous case left.
TEST(ShapeSelectionMask, AMovedBoxStaysInsideAtItsSize) {
    ShapeSelection selection(Bitmap32(300, 300, 0xFF000000), SelectionShape::Rectangle);
    struct Case {
        Rect proposed, expected;
    };
    // A box past an edge is shifted back by the overhang: -30..70 moves 30 right to 0..100,
    // keeping its width of 100. Swapped corners are put in order. A zero-size box grows to one
    // pixel.
    const Case cases[] = {
        {{-30, 100, 70, 200}, {0, 100, 100, 200}},    // past the left edge
        {{250, 100, 350, 200}, {200, 100, 300, 200}}, // past the right edge
        {{50, -10, 150, 90}, {50, 0, 150, 100}},      // past the top
        {{50, 280, 150, 380}, {50, 200, 150, 300}},   // past the bottom
        {{150, 150, 50, 50}, {50, 50, 150, 150}},     // corners the other way round
        // Resizing cuts at the edge instead of moving the box.
        {{-40, 50, 150, 150}, {0, 50, 150, 150}},
        {{20, 20, 20, 20}, {20, 20, 21, 21}},
    };
    for (const Case& c : cases) {
        selection.moveBoxTo(c.proposed);
        EXPECT_EQ(selection.box(), c.expected);
        // The expected top-left corner must be inside, and the pixel just left of it outside
        // unless the box touches the left edge.
        EXPECT_TRUE(selection.inside(c.expected.left, c.expected.top));
        EXPECT_FALSE(c.expected.left > 0 && selection.inside(c.expected.left - 1, c.expected.top));
    }
}

// With these numbers the outside colour drops to three fifths (200 to 120, 100 to 60, 50 to 30),
// while the inside shows the source pixel unchanged.
TEST(ShapeSelectionShow, DimsOutsideAndKeepsInside) {
    Bitmap32 picture(300, 300, Rgba(200, 100, 50));
    // A half-transparent pixel outside the box shows that dimming leaves alpha alone.
    picture.SetPixel(0, 1, Rgba(200, 100, 50, 80));
    ShapeSelection selection(picture, SelectionShape::Rectangle);
    // The view starts empty; compose gives it the picture's size, which the tiny-picture test
    // checks.
    Bitmap32 view;
    selection.compose(view);
    EXPECT_EQ(view.Pixel(0, 0), Rgba(120, 60, 30));
    EXPECT_EQ(view.Pixel(0, 1), Rgba(120, 60, 30, 80)) << "alpha kept outside";
    EXPECT_EQ(view.Pixel(150, 150), Rgba(200, 100, 50));
    // What a tool puts into the processed copy shows inside only.
    selection.processed().Clear(Rgba(1, 2, 3, 4));
    selection.compose(view);
    EXPECT_EQ(view.Pixel(150, 150), Rgba(1, 2, 3, 4));
    // Column 99 is the first one left of the box, so it stays the dimmed original.
    EXPECT_EQ(view.Pixel(99, 150), Rgba(120, 60, 30));
}

TEST(ShapeSelectionCommit, ChangesOnlyPixelsInside) {
    const Bitmap32 photo = test::MakePhotoLike(90, 60);
    for (const SelectionShape shape :
         {SelectionShape::Rectangle, SelectionShape::Ellipse, SelectionShape::RoundRectangle}) {
        ShapeSelection selection(photo, shape);
        // Every channel but alpha of the processed copy is inverted, so inside pixels are easy to
        // tell from the photo.
        InvertChannels(selection.processed(), kRGBChannels);
        // Outside pixels are expected to equal the photo rather than this green, so commitTo
        // replaces the whole target.
        Bitmap32 target(90, 60, 0xFF00FF00); // taken over by the clean copy
        selection.commitTo(target);
        int inside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 90; ++x) {
                const bool in = selection.inside(x, y);
                inside += in;
                ASSERT_EQ(target.Pixel(x, y),
                          in ? InvertColor32(photo.Pixel(x, y)) : photo.Pixel(x, y))
                    << x << "," << y;
            }
        // Makes sure each shape covers some pixels on 90 × 60, so the loop did test something.
        EXPECT_GT(inside, 0);
    }
}

TEST(ShapeSelectionCrop, KeepsTheBoxTransparentOutsideTheShape) {
    const Bitmap32 photo = test::MakePhotoLike(300, 300);
    ShapeSelection selection(photo, SelectionShape::Ellipse);
    Bitmap32 target = photo;
    // The target shrinks to the 100 × 100 box. Target (x,y) is photo (x+100, y+100), and pixels
    // outside the ellipse become fully transparent zero.
    selection.cropTo(target);
    ASSERT_EQ(target.Width(), 100);
    ASSERT_EQ(target.Height(), 100);
    EXPECT_EQ(target.Pixel(0, 0), 0u);
    EXPECT_EQ(target.Pixel(50, 50), photo.Pixel(150, 150));
    // The midpoint of the left edge is on the ellipse, so it is kept.
    EXPECT_EQ(target.Pixel(0, 50), photo.Pixel(100, 150));
}

TEST(ShapeSelectionTiny, EmptyAndOnePixelPicturesBreakNothing) {
    // 0 × 0 is an empty picture; 1 × 9 and 9 × 1 have a single column or row.
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Bitmap32 picture(w, h, 0xFF808080);
        ShapeSelection selection(picture, SelectionShape::RoundRectangle);
        Bitmap32 view;
        selection.compose(view);
        EXPECT_EQ(view.Width(), w);
        Bitmap32 target = picture;
        selection.commitTo(target);
        // With nothing processed, committing leaves the target equal to the picture.
        EXPECT_EQ(target, picture);
        selection.cropTo(target);
        selection.moveBoxTo({-5, -5, 10, 10});
        // After a move that overhangs every side, the box is empty only if the picture has no
        // width.
        EXPECT_FALSE(selection.box().IsEmpty() && w > 0);
        selection.moveBoxTo({5, 5, -5, -5});
        // Swapped negative corners still leave the box's right edge within the picture.
        EXPECT_LE(selection.box().right, w);
    }
}

} // namespace
} // namespace ornell
