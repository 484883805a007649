/*
 * Checks PatternCollage, which frames a page with corner and edge tiles and paints a background
 * colour or texture tinted by the frame. It also fills the shapes of a pattern with pictures
 * cropped to fit them. GreyFrame builds opaque grey pieces with optional transparent outer rows;
 * SetFrame takes pointers to them, and the canvas sides then snap to whole tiles. The
 * PatternCollagePictures fixture prepares PNG files and a 450-pixel framed page. Its cases move,
 * turn, crop, reload and clear pictures shape by shape, and load another pattern over the page.
 */
#include "PatternFiles.h"

#include "collage/PatternCollage.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ornell {
namespace {

// Holds the two frame tiles passed to SetFrame by address.
struct Pieces {
    Bitmap32 corner, edge;
};

// Flat grey pieces whose outer `cut` rows are transparent.
Pieces GreyFrame(int c, int e, int cut = 0) {
    // The corner is c square and the edge e wide by c high, both opaque grey with 0x80 in every
    // channel.
    Pieces p{Bitmap32(c, c, 0xFF808080), Bitmap32(e, c, 0xFF808080)};
    // The corner loses its top rows and its left columns, its two outer sides; the edge loses only
    // its top rows.
    p.corner.FillRect({0, 0, c, cut}, 0);
    p.corner.FillRect({0, 0, cut, c}, 0);
    p.edge.FillRect({0, 0, e, cut}, 0);
    return p;
}

TEST(PatternCollage, CanvasIsWholeFrameTilesUpToTheLimit) {
    PatternCollage collage;
    const Pieces frame1 = GreyFrame(31, 30);
    collage.SetFrame(&frame1.corner, &frame1.edge);
    // Before any canvas size the frame fits 1024 x 768.
    EXPECT_EQ(collage.CanvasWidth(), 1052);
    EXPECT_EQ(collage.CanvasHeight(), 782);
    EXPECT_TRUE(collage.SetCanvasWidth(1024));
    // (1024 - 62) / 30 is 32.07, rounded up to 33 tiles, so a width of 1024 yields 1052 again.
    EXPECT_EQ(collage.CanvasWidth(), 1052);
    EXPECT_TRUE(collage.SetCanvasHeight(10));
    EXPECT_EQ(collage.CanvasHeight(), 31 * 2 + 30 * 2) << "two tiles at least";
    // SetCanvasWidth returns false and keeps the old width when the rounded size is too large.
    EXPECT_FALSE(collage.SetCanvasWidth(4990)) << "rounds up to 5012: refused";
    EXPECT_EQ(collage.CanvasWidth(), 1052);
    EXPECT_TRUE(collage.SetCanvasWidth(4970));
    // 4970 leaves 4908 for edges, 163.6 tiles rounded up to 164, so the width is 62 + 4920 = 4982.
    EXPECT_EQ(collage.CanvasWidth(), 4982);
    // A new frame keeps about the same size in its own tiles, without the limit.
    const Pieces frame10 = GreyFrame(12, 54);
    collage.SetFrame(&frame10.corner, &frame10.edge);
    // 4982 less the new corners of 2 x 12 leaves 4958, which is 91.8 edges of 54, rounded up to
    // 92.
    EXPECT_EQ(collage.CanvasWidth(), 54 * 92 + 24);
}

TEST(PatternCollage, BackgroundIsTintedByTheFrameAndCutToItsShape) {
    PatternCollage collage;
    const Pieces frame = GreyFrame(16, 8, 5);
    collage.SetFrame(&frame.corner, &frame.edge);
    // 200 less two corners of 16 leaves 168, exactly 21 edges of 8, so the page stays 200 square.
    collage.SetCanvasWidth(200);
    collage.SetCanvasHeight(200);
    collage.SetBackColor(0xFF00FF00);
    const Bitmap32& page = collage.Collage();
    ASSERT_EQ(page.Width(), 200);
    // Channels multiply: grey 0x80 times green 0xFF gives 0x80 in the green channel.
    EXPECT_EQ(page.Pixel(100, 10), 0xFF008000u) << "grey frame x green background";
    EXPECT_EQ(page.Pixel(22, 22), 0xFF00FF00u) << "inside the frame: the background itself";
    // Rows 0 to 4 of the top edge are cut away, and the page keeps those pixels fully transparent.
    EXPECT_EQ(page.Pixel(100, 0), 0u) << "cut away";
    EXPECT_EQ(page.Pixel(0, 100), 0u);
    // The softened copy laid over the page blurs the frame's outer edge.
    for (int y : {4, 5, 6}) {
        // Rows 4 to 6 straddle the cut at row 5, so each is neither opaque nor clear.
        EXPECT_GT(AlphaComponent(page.Pixel(100, y)), 0) << y;
        EXPECT_LT(AlphaComponent(page.Pixel(100, y)), 255) << y;
    }
    // The default pattern in the inner rectangle (25 pixels in): its first panel's colour.
    EXPECT_EQ(collage.PatternOffset(), (Point{25, 25}));
    // (65, 65) lies 40 pixels into the pattern, past its offset of (25, 25).
    EXPECT_EQ(page.Pixel(25 + 40, 25 + 40), 0xFFFF99C2u);
}

TEST(PatternCollage, TextureIsTiledFromTheTopLeft) {
    PatternCollage collage;
    const Pieces frame = GreyFrame(8, 8);
    collage.SetFrame(&frame.corner, &frame.edge);
    collage.SetCanvasWidth(100);
    collage.SetCanvasHeight(100);
    Bitmap32 texture(30, 30, 0xFF0000FF);
    // The texture is red in columns 0 to 14 and blue in columns 15 to 29.
    texture.FillRect({0, 0, 15, 30}, 0xFFFF0000);
    collage.SetTexture(texture);
    // (3, 20) maps to texture pixel (3, 20), which is red, and it lies under the grey frame, so it
    // is tinted to 0x80.
    EXPECT_EQ(collage.Collage().Pixel(3, 20), 0xFF800000u) << "red half under the grey frame";
    EXPECT_EQ(collage.Collage().Pixel(20, 15), 0xFF0000FFu) << "blue half inside";
    // Column 35 wraps to texture column 5, so the tiles repeat every 30 pixels from the page's
    // top-left corner.
    EXPECT_EQ(collage.Collage().Pixel(35, 3), 0xFF800000u) << "the next tile, red again";
    try {
        collage.SetTexture(Bitmap32());
        ADD_FAILURE() << "an empty texture is refused";
    } catch (const std::invalid_argument& e) {
        // The full message text is compared, so any change to its wording breaks this check.
        EXPECT_STREQ(
            e.what(),
            "[Error] TPatternPuzzleTool.SetTexture() -- The size of parameter AImage is invalid.");
    }
}

class PatternCollagePictures : public ::testing::Test {
protected:
    void SetUp() override {
        SavePNG(dir / "wide.png", Wide());
        SavePNG(dir / "square.png", Bitmap32(50, 50, 0xFF00FF00));
        const Pieces frame = GreyFrame(8, 8);
        // The page is framed and sized before any picture is added, so each case starts from the
        // same 450-pixel layout.
        collage.SetFrame(&frame.corner, &frame.edge);
        collage.SetCanvasWidth(450);
        collage.SetCanvasHeight(450);
    }

    // 400 x 200: left half red, right half blue.
    static Bitmap32 Wide() {
        Bitmap32 picture(400, 200, 0xFFFF0000);
        picture.FillRect({200, 0, 400, 200}, 0xFF0000FF);
        return picture;
    }

    // Shortcut to a shape of the collage's current pattern, by index.
    PuzzleShape& Shape(int i) { return collage.Pattern().Shape(i); }

    test::TempDir dir;
    PatternCollage collage;
};

TEST_F(PatternCollagePictures, DroppingAPictureOnAnEmptyShapeMovesIt) {
    // The picture lands in shape 0, whose square panel crops the central 200 x 200 of the 400 x
    // 200 picture.
    collage.AddImages({dir / "wide.png"});
    ASSERT_EQ(Shape(0).ImageFileName(), dir / "wide.png");
    EXPECT_EQ(Shape(0).SourceRegion(), (Rect{100, 0, 300, 200})) << "a square panel";
    // Dropping on an empty shape moves the picture, leaving the source shape with no image and an
    // empty file name.
    collage.SwapImages(0, 2);
    EXPECT_EQ(Shape(0).Image(), nullptr);
    EXPECT_EQ(Shape(0).ImageFileName(), "");
    EXPECT_EQ(Shape(2).ImageFileName(), dir / "wide.png");
    // The tall right panel shows a tall crop of the wide picture.
    EXPECT_EQ(Shape(2).SourceRegion().Height(), 200);
    // The crop fills the panel's shape: full height but narrow.
    EXPECT_LT(Shape(2).SourceRegion().Width(), 110);

    // AddImages put the square in shape 0, which the move had emptied. The second drop, onto an
    // occupied shape, exchanges the two pictures.
    collage.AddImages({dir / "square.png"});
    collage.SwapImages(0, 2);
    EXPECT_EQ(Shape(0).ImageFileName(), dir / "wide.png");
    EXPECT_EQ(Shape(2).ImageFileName(), dir / "square.png");
    // A drop on itself, a negative source and target 3 each leave shape 0 as it was.
    for (auto [from, to] : {std::pair{0, 0}, std::pair{-1, 2}, std::pair{0, 3}}) {
        collage.SwapImages(from, to);
        EXPECT_EQ(Shape(0).ImageFileName(), dir / "wide.png") << from << "->" << to;
    }
}

TEST_F(PatternCollagePictures, TurningAPictureCropsItAnewFlippingKeepsTheCrop) {
    collage.AddImages({dir / "wide.png"});
    collage.Pattern().SelectShape(0);
    collage.FlipSelectedImage(true);
    EXPECT_EQ(Shape(0).Image()->Pixel(0, 0), 0xFF0000FFu) << "mirrored left to right";
    // Flipping keeps the crop it had.
    EXPECT_EQ(Shape(0).SourceRegion(), (Rect{100, 0, 300, 200}));
    collage.RotateSelectedImage(true);
    ASSERT_EQ(Shape(0).Image()->Width(), 200);
    ASSERT_EQ(Shape(0).Image()->Height(), 400);
    // Turned, the picture is 200 x 400, and the square panel now takes its central 200 x 200, from
    // y 100 to 300.
    EXPECT_EQ(Shape(0).SourceRegion(), (Rect{0, 100, 200, 300}));
    EXPECT_EQ(Shape(0).ImageFileName(), dir / "wide.png");
    collage.DeleteSelectedImage();
    EXPECT_EQ(Shape(0).Image(), nullptr);
    // With the selected shape empty, turning does nothing.
    collage.RotateSelectedImage(true);
    EXPECT_EQ(Shape(0).Image(), nullptr) << "nothing to turn";
}

TEST_F(PatternCollagePictures, ThePagePaintsEachShapeWithItsPicture) {
    // ReloadImages assigns the files in order: the square to shape 0 and the wide picture to shape
    // 1.
    collage.ReloadImages({dir / "square.png", dir / "wide.png"});
    const Bitmap32& page = collage.Collage();
    const Point at = collage.PatternOffset();
    // Shape bounds are in pattern coordinates, so PatternOffset is added to reach page pixels.
    const Rect b0 = Shape(0).Bounds(), b1 = Shape(1).Bounds();
    EXPECT_EQ(page.Pixel(at.x + (b0.left + b0.right) / 2, at.y + (b0.top + b0.bottom) / 2),
              0xFF00FF00u);
    // Five pixels in from each side, shape 1 shows the wide picture's red and blue halves.
    EXPECT_EQ(page.Pixel(at.x + b1.left + 5, at.y + (b1.top + b1.bottom) / 2), 0xFFFF0000u);
    EXPECT_EQ(page.Pixel(at.x + b1.right - 5, at.y + (b1.top + b1.bottom) / 2), 0xFF0000FFu);
    collage.SetSelectedRegion({0, 0, 10, 10});
    EXPECT_EQ(Shape(1).SourceRegion(), (Rect{100, 0, 300, 200})) << "no shape selected";
    collage.Pattern().SelectShape(1);
    // The region {0, 0, 100, 50} lies wholly in the red half, so the whole shape now shows red.
    collage.SetSelectedRegion({0, 0, 100, 50});
    EXPECT_EQ(collage.Collage().Pixel(at.x + b1.right - 5, at.y + (b1.top + b1.bottom) / 2),
              0xFFFF0000u)
        << "now the shape shows the red corner only";
}

TEST_F(PatternCollagePictures, LoadingAPatternKeepsPageAndDropsPictures) {
    collage.AddImages({dir / "wide.png", dir / "square.png"});
    collage.SetBackColor(0xFF123456);
    const int width = collage.CanvasWidth();
    // Three bytes are not a pattern: LoadPattern returns false and leaves the pictures in place.
    EXPECT_FALSE(collage.LoadPattern(Bytes{1, 2, 3}));
    EXPECT_EQ(Shape(0).ImageFileName(), dir / "wide.png") << "a bad pattern changes nothing";
    EXPECT_TRUE(collage.LoadPattern(test::BuiltinPattern("Pattern0017")));
    EXPECT_EQ(collage.Pattern().ShapeCount(), 9);
    // After a successful load, all nine shapes of the new pattern are empty.
    EXPECT_EQ(collage.Pattern().EmptyShapeCount(), 9);
    EXPECT_EQ(collage.CanvasWidth(), width);
    // (15, 15) is past the 8-pixel frame and shows the background colour that was kept.
    EXPECT_EQ(collage.Collage().Pixel(15, 15), 0xFF123456u);
    collage.AddImages({dir / "wide.png", dir / "square.png", dir / "missing.png"});
    // The missing file fills no shape and throws nothing, so only two shapes are taken.
    EXPECT_EQ(collage.Pattern().EmptyShapeCount(), 7);
    collage.ClearImages();
    EXPECT_EQ(collage.Pattern().EmptyShapeCount(), 9);
}

} // namespace
} // namespace ornell
