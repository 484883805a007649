/*
 * Exercises PuzzleImage, a picture read from a file and given a border in its framed bitmap, then
 * placed by offset, rotation and corners into a transformed bitmap that DrawOnto paints onto a
 * canvas. Before each test the fixture writes three single-colour PNGs into a temporary folder,
 * and it builds images with a counting owner. That lets each test see which changes call the
 * owner's Render: turning, dragging a corner, changing the border style, flipping and a real
 * opacity change do, while switching the border on or off does not. The sizes below are worked out
 * from a border width of 8.
 */
#include "collage/PuzzleImage.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace ornell {
namespace {

constexpr Color32 kBorder = 0xFFFFFFFF;
constexpr Color32 kPicture = 0xFF2060A0;

// Counts the Render calls made through the owner pointer.
struct CountingOwner : PuzzleImageOwner {
    int renders = 0;
    void Render() override { ++renders; }
};

class PuzzleImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavePNG(dir / "wide.png", Bitmap32(300, 200, kPicture));
        SavePNG(dir / "tall.png", Bitmap32(200, 300, kPicture));
        SavePNG(dir / "tiny.png", Bitmap32(10, 10, kPicture));
    }

    // The 8 is the border width that every frame size worked out in these tests assumes.
    PuzzleImage Make(const std::string& name, bool border = true, bool shadow = false) {
        return PuzzleImage(&owner, shadow, border, 8, kBorder, dir / name);
    }

    test::TempDir dir;
    CountingOwner owner;
};

// Builds an image with no owner and returns the runtime_error text, or an empty string if the
// picture loads; other exception types are not caught here.
std::string CreationError(const std::string& path) {
    try {
        PuzzleImage image(nullptr, false, true, 8, kBorder, path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST_F(PuzzleImageTest, MissingUnsupportedAndBrokenFilesAreRefused) {
    test::WriteText(dir / "broken.png", "no picture here");
    // picture.gif holds valid PNG bytes, so its refusal as unsupported comes from the file name,
    // not from the content.
    WriteFileAtomically(dir / "picture.gif", EncodePNG(Bitmap32(4, 4, kPicture)));
    EXPECT_EQ(CreationError(dir / "missing.png"),
              "[Error] TPuzzleImage.Create -- Image file is not exists.");
    EXPECT_EQ(CreationError(dir / "picture.gif"),
              "[Error] TPuzzleImage.Create -- Image file is not supported.");
    EXPECT_NE(CreationError(dir / "broken.png"), "");
}

TEST_F(PuzzleImageTest, StandardBorderKeepsTheOuterSizeOfTheLongerSide) {
    struct Case {
        const char* file;
        int width, height;
    };
    // 300 x 200: inner height 184, inner width round(184 / 0.6666667) = 276.
    // 200 x 300: inner width 184, inner height round(1.5 x 184) = 276.
    const Case cases[] = {{"wide.png", 292, 200}, {"tall.png", 200, 292}};
    for (const Case& c : cases) {
        const PuzzleImage image = Make(c.file);
        const Bitmap32& framed = image.Framed();
        // Each framed size is the inner picture plus 8 on both sides: 276 + 16 = 292 and 184 + 16
        // = 200.
        ASSERT_EQ(framed.Width(), c.width) << c.file;
        ASSERT_EQ(framed.Height(), c.height) << c.file;
        // Column 4 lies in the left border (0..7), (W - 5, H - 5) lies in the bottom-right border,
        // and (8, 8) is the first picture pixel inside the border.
        EXPECT_EQ(framed.Pixel(4, c.height / 2), kBorder);
        EXPECT_EQ(framed.Pixel(c.width - 5, c.height - 5), kBorder);
        EXPECT_EQ(framed.Pixel(c.width / 2, c.height / 2), kPicture);
        EXPECT_EQ(framed.Pixel(8, 8), kPicture);
    }
    // A picture too small for its border keeps no border.
    EXPECT_EQ(Make("tiny.png").Framed().Width(), 10);
    EXPECT_EQ(Make("wide.png", false).Framed().Width(), 300) << "border switched off";
}

TEST_F(PuzzleImageTest, FixedRatioBorderDependsOnTheBorderWidthOnly) {
    PuzzleImage image = Make("tall.png");
    image.SetBorderStyle(2);
    const Bitmap32& framed = image.Framed();
    // 216 × 288 is 27 by 36 border widths; with a width of 10 the frame becomes 270 × 360, again
    // 27 by 36, so the picture's own 200 × 300 does not enter.
    ASSERT_EQ(framed.Width(), 216);
    ASSERT_EQ(framed.Height(), 288);
    // The inside is (8, 8, 208, 256): 200 x 248, the bottom margin four borders high.
    EXPECT_EQ(framed.Pixel(8, 8), kPicture);
    EXPECT_EQ(framed.Pixel(207, 255), kPicture);
    EXPECT_EQ(framed.Pixel(7, 100), kBorder);
    EXPECT_EQ(framed.Pixel(100, 256), kBorder);
    EXPECT_EQ(framed.Pixel(100, 287), kBorder);
    image.SetBorderWidth(10);
    EXPECT_EQ(image.Framed().Width(), 270);
    EXPECT_EQ(image.Framed().Height(), 360);
}

TEST_F(PuzzleImageTest, ANewPictureLiesUnturnedAtTheOrigin) {
    const PuzzleImage image = Make("wide.png");
    // The framed wide picture is 292 × 200, so its corners run over 0..291 and 0..199, and (300,
    // 100) lies beyond its right edge.
    EXPECT_EQ(image.Corners(),
              (std::array<Point, 4>{Point{0, 0}, Point{291, 0}, Point{291, 199}, Point{0, 199}}));
    EXPECT_EQ(image.Offset(), (Point{0, 0}));
    EXPECT_EQ(image.Rotation(), 0);
    // Unturned at the origin, the transformed bitmap must match the framed one pixel for pixel.
    ASSERT_EQ(image.Transformed().PixelCount(), image.Framed().PixelCount());
    EXPECT_TRUE(std::equal(image.Framed().Bits(),
                           image.Framed().Bits() + image.Framed().PixelCount(),
                           image.Transformed().Bits()))
        << "an unturned new picture is drawn as it is";
    EXPECT_TRUE(image.HitTest({100, 100}));
    EXPECT_FALSE(image.HitTest({300, 100}));
}

// Each corner close to where the picture's corners turn about its centre. The corners are
// whole pixels and the centre is (W / 2, H / 2) while the corners span 0 .. W - 1, so the
// turned rectangle may lie up to two pixels off the exact turn.
void ExpectTurned(const PuzzleImage& image, const std::array<Point, 4>& start, double degrees) {
    // acos(-1) is pi, so this converts degrees to radians.
    const double a = degrees * std::acos(-1.0) / 180;
    const double cx = image.Center().x, cy = image.Center().y;
    for (std::size_t i = 0; i < 4; ++i) {
        // Each starting corner is taken relative to the centre and turned with the usual rotation
        // formula; with y pointing down, a positive angle turns clockwise on screen.
        const double x = start[i].x - cx, y = start[i].y - cy;
        EXPECT_NEAR(image.Corners()[i].x, cx + x * std::cos(a) - y * std::sin(a), 2.5) << i;
        EXPECT_NEAR(image.Corners()[i].y, cy + x * std::sin(a) + y * std::cos(a), 2.5) << i;
    }
}

TEST_F(PuzzleImageTest, RotationIsAbsoluteAboutTheCentre) {
    PuzzleImage image = Make("wide.png");
    // The corners before any turn. Because rotation is absolute, SetRotation(0) later must bring
    // them back.
    const auto start = image.Corners();
    image.SetRotation(90);
    EXPECT_EQ(image.Rotation(), 90);
    ExpectTurned(image, start, 90);
    // One SetRotation asks the owner for one redraw.
    EXPECT_EQ(owner.renders, 1);
    // A quarter turn swaps the box, so 292 × 200 becomes about 200 × 292.
    EXPECT_NEAR(image.Transformed().Width(), 200, 3) << "the turned picture's box";
    EXPECT_NEAR(image.Transformed().Height(), 292, 3);
    image.SetRotation(0);
    EXPECT_EQ(image.Rotation(), 0);
    ExpectTurned(image, start, 0);
    // 500 is not reduced by a whole turn, which would give 140; the result lies at an end of the
    // range, 180 or -180.
    image.SetRotation(500);
    EXPECT_EQ(std::abs(image.Rotation()), 180) << "held in -180 .. 180";
}

TEST_F(PuzzleImageTest, DraggingACornerScalesAndTurnsKeepingTheShape) {
    PuzzleImage image = Make("wide.png");
    // Corner 2, (291, 199), dragged outward to twice its distance from the centre (146, 100).
    image.SetCorner(2, {146 + 2 * 145, 100 + 2 * 99}, true);
    // The radius is the distance from the centre to a corner: hypot(145, 99) before the drag and
    // twice that after it.
    EXPECT_FLOAT_EQ(image.Radius(), static_cast<float>(2 * std::hypot(145, 99)));
    const auto& c = image.Corners();
    const double width = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const double height = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    // Width over height stays near 292 / 200 = 1.46 and the width near 582. Since the corner moved
    // along its own diagonal, both sides scale alike and nothing turns.
    EXPECT_NEAR(width / height, 292.0 / 200.0, 0.02);
    EXPECT_NEAR(width, 2 * 291, 3);
    EXPECT_EQ(image.Rotation(), 0);
    EXPECT_EQ(owner.renders, 1);
    // A corner dropped on the centre would leave no size: ignored.
    const auto before = image.Corners();
    image.SetCorner(0, {146, 100}, true);
    EXPECT_EQ(image.Corners(), before);
}

TEST_F(PuzzleImageTest, SwitchingTheBorderKeepsCentreAndRotation) {
    PuzzleImage image = Make("wide.png");
    image.MoveBy(200, 100);
    image.SetRotation(30);
    const PointF32 centre = image.Center();
    // The counter is reset after the move and the turn, so only the border changes are counted.
    owner.renders = 0;
    image.SetBorderEnabled(false);
    // Without the border, the framed picture is the file's full 300 pixels wide.
    EXPECT_EQ(image.Framed().Width(), 300);
    EXPECT_NEAR(image.Rotation(), 30, 1);
    EXPECT_NEAR(image.Center().x, centre.x, 1);
    EXPECT_NEAR(image.Center().y, centre.y, 1);
    image.SetBorderEnabled(true);
    EXPECT_NEAR(image.Rotation(), 30, 1);
    EXPECT_EQ(owner.renders, 0) << "the owner draws once for all pictures";
    image.SetBorderStyle(2);
    EXPECT_NEAR(image.Rotation(), 30, 1);
    EXPECT_EQ(owner.renders, 1);
}

TEST_F(PuzzleImageTest, ShadowFallsOutsideThePictureOnly) {
    PuzzleImage image = Make("wide.png", true, true);
    image.MoveBy(50, 50);
    image.SetRotation(20);
    Bitmap32 plain(500, 400, 0xFFFFFFFF), shaded = plain;
    image.DrawOnto(shaded);
    image.SetShadowEnabled(false);
    image.DrawOnto(plain);
    int darker = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 500; ++x) {
            // Edge pixels are skipped by also requiring both diagonal neighbours to hit; every
            // pixel well inside the picture must be the same with and without the shadow.
            if (image.HitTest({x, y}) && image.HitTest({x - 1, y - 1}) &&
                image.HitTest({x + 1, y + 1})) {
                ASSERT_EQ(shaded.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
            }
            // Counted over the whole canvas, inside the picture or not.
            darker += shaded.Pixel(x, y) != plain.Pixel(x, y);
        }
    EXPECT_GT(darker, 500) << "a visible shadow along the right and bottom";
}

TEST_F(PuzzleImageTest, OpacityAndFlipsRedraw) {
    SavePNG(dir / "halves.png", [] {
        Bitmap32 b(40, 20, 0xFFFF0000);
        b.FillRect({20, 0, 40, 20}, 0xFF0000FF);
        return b;
    }());
    PuzzleImage image = Make("halves.png", false);
    image.FlipHorizontal();
    // After a horizontal flip, the left column holds what was the right half, so (0, 0) is blue.
    EXPECT_EQ(image.Source().Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(owner.renders, 1);
    // 255 equals the current opacity, so nothing changes and no redraw is requested.
    image.SetOpacity(255);
    EXPECT_EQ(owner.renders, 1) << "no change, no redraw";
    image.SetOpacity(0);
    EXPECT_EQ(owner.renders, 2);
    Bitmap32 canvas(50, 30, 0xFF00FF00);
    image.DrawOnto(canvas);
    // At opacity 0, drawing leaves the green canvas exactly as it was.
    EXPECT_EQ(canvas, Bitmap32(50, 30, 0xFF00FF00)) << "fully transparent";
}

TEST_F(PuzzleImageTest, ReplacingTheFileKeepsThePlace) {
    PuzzleImage image = Make("wide.png");
    image.MoveBy(100, 40);
    const PointF32 centre = image.Center();
    image.ReplaceFile(dir / "tall.png", true);
    EXPECT_EQ(image.FileName(), dir / "tall.png");
    // The tall picture framed is 200 × 292, and its centre stays within a pixel of where the moved
    // wide picture's centre was.
    EXPECT_EQ(image.Framed().Height(), 292);
    EXPECT_NEAR(image.Center().x, centre.x, 1);
    EXPECT_NEAR(image.Center().y, centre.y, 1);
    EXPECT_THROW(image.ReplaceFile(dir / "missing.png", true), std::runtime_error);
    // A failed replacement throws and keeps the earlier file.
    EXPECT_EQ(image.FileName(), dir / "tall.png");
}

TEST_F(PuzzleImageTest, IntersectsRectangles) {
    const PuzzleImage image = Make("wide.png");
    // The picture covers columns 0..291 and rows 0..199. A rectangle from (280, 190) overlaps its
    // bottom-right corner, while one starting at column 292 lies just past its last column.
    EXPECT_TRUE(image.IntersectsRect({280, 190, 400, 400})) << "a corner of the picture inside";
    EXPECT_TRUE(image.IntersectsRect({-10, -10, 10, 10}));
    EXPECT_TRUE(image.IntersectsRect({100, 100, 120, 120})) << "inside the picture";
    EXPECT_FALSE(image.IntersectsRect({292, 0, 400, 400})) << "right edge excluded";
    EXPECT_FALSE(image.IntersectsRect({400, 400, 500, 500}));
}

} // namespace
} // namespace ornell
