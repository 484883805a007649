/*
 * Checks ImageJoint, which lays pictures read from files in one row or one column on a bordered
 * canvas. Side by side, each picture is scaled to the first picture's height; stacked, to its
 * width. A border of the border width surrounds the pictures and separates them, and Joined()
 * paints the result. The fixture writes three flat-coloured PNGs into a temporary folder before
 * each case. The cases add, select, swap, turn, delete and resize pictures, then check sizes,
 * areas and sampled pixels. Several cases show that a change the joint cannot hold throws
 * std::length_error and leaves the layout and painted bitmap as they were.
 */
#include "collage/ImageJoint.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ornell {
namespace {

// Each case gets a fresh temporary folder and an empty joint, so no layout carries over between
// cases.
class ImageJointTest : public ::testing::Test {
protected:
    // The colours are opaque ARGB: a red landscape of 800 x 600, a blue portrait of 600 x 800 and
    // a green 40 x 30 picture. Every size checked below is derived from these.
    void SetUp() override {
        SavePNG(dir / "landscape.png", Bitmap32(800, 600, 0xFFFF0000));
        SavePNG(dir / "portrait.png", Bitmap32(600, 800, 0xFF0000FF));
        SavePNG(dir / "small.png", Bitmap32(40, 30, 0xFF00FF00));
    }

    // Gives the full path of a picture in the temporary folder as a string, the same form
    // FileName() reports back.
    std::string Path(const char* name) const { return dir / name; }

    test::TempDir dir;
    ImageJoint joint;
};

TEST_F(ImageJointTest, HorizontalJointSharesTheFirstPicturesHeight) {
    joint.SetArrangement(JointArrangement::Horizontal);
    joint.AddImages({Path("landscape.png"), Path("portrait.png")});
    EXPECT_EQ(joint.Image(0).Width(), 800);
    // The common height is the landscape's 600, so the portrait becomes 600 x 600 / 800 = 450
    // wide.
    EXPECT_EQ(joint.Image(1).Width(), 450);
    EXPECT_EQ(joint.Image(1).Height(), 600);
    // 10 + 800 + 10 + 450 + 10 = 1280 across and 10 + 600 + 10 = 620 down, with the default border
    // of 10 on every side and between the pictures.
    EXPECT_EQ(joint.CanvasWidth(), 1280);
    EXPECT_EQ(joint.CanvasHeight(), 620);
    // The second picture starts after a border, the first picture and the gap: x = 10 + 800 + 10 =
    // 820.
    EXPECT_EQ(joint.Image(1).Area(), (Rect{820, 10, 1270, 610}));
    // The last picture added becomes the selection.
    EXPECT_EQ(joint.SelectedIndex(), 1);
    const Bitmap32& joined = joint.Joined();
    EXPECT_EQ(joined.Pixel(5, 300), 0xFFFFFFFFu) << "white border";
    EXPECT_EQ(joined.Pixel(815, 300), 0xFFFFFFFFu) << "border between the pictures";
    EXPECT_EQ(joined.Pixel(400, 300), 0xFFFF0000u);
    EXPECT_EQ(joined.Pixel(1000, 300), 0xFF0000FFu);
}

TEST_F(ImageJointTest, VerticalJointSharesTheFirstPicturesWidth) {
    joint.AddImages({Path("landscape.png"), Path("portrait.png")});
    EXPECT_EQ(joint.Arrangement(), JointArrangement::Vertical) << "the joint starts vertical";
    EXPECT_EQ(joint.Image(1).Height(), 1067) << "round(800 x 1.3333334)";
    // 820 is 800 plus two borders, and 1697 is 10 + 600 + 10 + 1067 + 10.
    EXPECT_EQ(joint.CanvasWidth(), 820);
    EXPECT_EQ(joint.CanvasHeight(), 1697);
    // Switching the arrangement scales every picture to the common height.
    joint.SetArrangement(JointArrangement::Horizontal);
    EXPECT_EQ(joint.CanvasWidth(), 1280);
    EXPECT_EQ(joint.CanvasHeight(), 620);
}

TEST_F(ImageJointTest, BorderWidthAndColour) {
    joint.AddImages({Path("small.png"), Path("small.png")});
    joint.SetBorderWidth(0);
    EXPECT_EQ(joint.CanvasWidth(), 40);
    EXPECT_EQ(joint.CanvasHeight(), 60) << "with no border the pictures touch";
    // Rows 29 and 30 are the last row of the first picture and the first row of the second, with
    // no border row between them.
    EXPECT_EQ(joint.Joined().Pixel(20, 29), 0xFF00FF00u);
    EXPECT_EQ(joint.Joined().Pixel(20, 30), 0xFF00FF00u);
    joint.SetBorderWidth(500);
    // The requested 500 is held to 100, so the canvas grows to 40 + 2 x 100 = 240 wide.
    EXPECT_EQ(joint.BorderWidth(), 100);
    joint.SetBorderColor(0xFF102030);
    EXPECT_EQ(joint.Joined().Pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(joint.CanvasWidth(), 240);
}

TEST_F(ImageJointTest, TransparentPartsOfPicturesStayTransparent) {
    Bitmap32 holed(40, 30, 0xFF00FF00);
    // Rectangles run left, top, right, bottom with the right and bottom sides excluded, so the
    // hole covers pixels 10 to 19 each way.
    holed.FillRect({10, 10, 20, 20}, 0);
    SavePNG(dir / "holed.png", holed);
    joint.AddImage(Path("holed.png"));
    // The lone picture sits 10 pixels in, so canvas (25, 25) is picture pixel (15, 15), inside the
    // hole. The canvas stays fully transparent there, not border white.
    EXPECT_EQ(joint.Joined().Pixel(10 + 15, 10 + 15), 0u);
    EXPECT_EQ(joint.Joined().Pixel(10 + 5, 10 + 5), 0xFF00FF00u);
}

TEST_F(ImageJointTest, DeletingTheSelectedFirstPictureLeavesNoSelection) {
    joint.AddImages({Path("landscape.png"), Path("portrait.png"), Path("small.png")});
    joint.Select(0);
    joint.DeleteSelected();
    EXPECT_EQ(joint.Count(), 2);
    // Removing the selected first picture leaves no selection, so the next DeleteSelected has
    // nothing to act on.
    EXPECT_EQ(joint.SelectedIndex(), -1);
    joint.DeleteSelected();
    EXPECT_EQ(joint.Count(), 2) << "nothing selected, nothing deleted";
    // Down to a single picture: it takes its natural size and is selected.
    joint.Select(1);
    joint.DeleteSelected();
    ASSERT_EQ(joint.Count(), 1);
    EXPECT_EQ(joint.SelectedIndex(), 0);
    // The portrait no longer follows the removed landscape's width and returns to 600 x 800. The
    // canvas is then 600 + 20 = 620 wide.
    EXPECT_EQ(joint.Image(0).Width(), 600);
    EXPECT_EQ(joint.Image(0).Height(), 800);
    EXPECT_EQ(joint.CanvasWidth(), 620);
    joint.ClearAll();
    EXPECT_EQ(joint.Count(), 0);
    // With no pictures, the canvas width is 0, not the 20 of two borders.
    EXPECT_EQ(joint.CanvasWidth(), 0);
}

TEST_F(ImageJointTest, RemovingAFileRemovesEveryPictureOfIt) {
    joint.AddImages({Path("small.png"), Path("landscape.png"), Path("small.png")});
    joint.RemoveImageFile(Path("small.png"));
    ASSERT_EQ(joint.Count(), 1);
    EXPECT_EQ(joint.Image(0).FileName(), Path("landscape.png"));
    // The one remaining picture is selected, as after the single-picture delete above.
    EXPECT_EQ(joint.SelectedIndex(), 0);
}

TEST_F(ImageJointTest, CanvasSizeScalesThePictures) {
    joint.SetArrangement(JointArrangement::Horizontal);
    joint.AddImages({Path("landscape.png"), Path("portrait.png")});
    joint.SetCanvasHeight(620);
    EXPECT_EQ(joint.Image(0).Height(), 600) << "the same height changes nothing";
    // The common height is the canvas height less two borders, 320 - 20 = 300.
    joint.SetCanvasHeight(320);
    EXPECT_EQ(joint.CanvasHeight(), 320);
    // The landscape scales to 800 x 300 / 600 = 400 wide.
    EXPECT_EQ(joint.Image(0).Width(), 400);
    EXPECT_EQ(joint.CommonHeight(), 300);
    // A width is kept only roughly: the pictures scale, the borders do not.
    joint.SetCanvasWidth(1280);
    EXPECT_NEAR(joint.CanvasWidth(), 1280, 20);
    EXPECT_NE(joint.CanvasWidth(), 1280);
}

TEST_F(ImageJointTest, SwappingAndTurning) {
    joint.SetArrangement(JointArrangement::Horizontal);
    joint.AddImages({Path("landscape.png"), Path("portrait.png")});
    joint.SwapImages(0, 0);
    EXPECT_EQ(joint.Image(0).FileName(), Path("landscape.png")) << "a picture dropped on itself";
    joint.SwapImages(0, 1);
    EXPECT_EQ(joint.Image(0).FileName(), Path("portrait.png"));
    // The selected index stays 1, although the portrait it pointed to has moved to 0.
    EXPECT_EQ(joint.SelectedIndex(), 1);
    // ImageAt maps a canvas point to a picture index. x = 15 lies in the first picture, which
    // starts at 10; x = 5 is border and gives -1.
    EXPECT_EQ(joint.ImageAt({15, 300}), 0);
    EXPECT_EQ(joint.ImageAt({5, 300}), -1);
    // The portrait turned becomes 800 x 600; every picture takes its height, 600.
    joint.Select(0);
    joint.RotateSelected(true);
    // Turning changes the picture's source bitmap itself, not just its layout.
    EXPECT_EQ(joint.Image(0).Source().Width(), 800);
    EXPECT_EQ(joint.Image(0).Width(), 800);
    // 10 + 800 + 10 + 800 + 10 = 1630: the landscape is scaled back to height 600 and so to 800
    // wide.
    EXPECT_EQ(joint.CanvasWidth(), 1630);
}

TEST_F(ImageJointTest, UseImageAddsOrReloads) {
    // An unreadable file adds nothing here and throws nothing, unlike AddImages further down.
    joint.UseImage(Path("missing.png"));
    EXPECT_EQ(joint.Count(), 0);
    joint.UseImage(Path("small.png"));
    EXPECT_EQ(joint.Count(), 1);
    joint.UseImage(Path("small.png"));
    EXPECT_EQ(joint.Count(), 1) << "the selected picture's own file is reloaded";
    joint.UseImage(Path("landscape.png"));
    EXPECT_EQ(joint.Count(), 2);
    // The joint is stacked by default, so the landscape is scaled down to the first picture's
    // width of 40.
    EXPECT_EQ(joint.Image(1).Width(), 40) << "scaled to the common width";
}

TEST_F(ImageJointTest, AJoinedPictureBeyondTheLimitIsRefused) {
    SavePNG(dir / "strip.png", Bitmap32(2000, 1, 0xFF000000));
    joint.SetArrangement(JointArrangement::Horizontal);
    joint.AddImage(Path("small.png"));
    // 2000 x 1 at the common height of 30 would be 60000 wide.
    EXPECT_THROW(joint.AddImage(Path("strip.png")), std::length_error);
    EXPECT_EQ(joint.Count(), 1) << "the picture that does not fit is not added";
    for (int i = 0; i < 20; ++i)
        SavePNG(dir / ("wide" + std::to_string(i) + ".png"), Bitmap32(1800, 30, 0));
    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i) many.push_back(dir / ("wide" + std::to_string(i) + ".png"));
    // The nineteenth wide picture would add 1800 + 10, to 34450, and is the first one refused.
    EXPECT_THROW(joint.AddImages(many), std::length_error);
    // The pictures before the one that does not fit stay and are shown: 40 + 18 x 1800 and
    // 20 borders.
    ASSERT_EQ(joint.Count(), 19);
    EXPECT_EQ(joint.CanvasWidth(), 32640);
    // The last picture ends one border short of the canvas: 32640 - 10.
    EXPECT_EQ(joint.Image(18).Area().right, 32630);
    // One more alone is refused the same way and leaves the joint as it was.
    EXPECT_THROW(joint.AddImage(many.back()), std::length_error);
    EXPECT_EQ(joint.Count(), 19);
    // The refused add also leaves the selection on the last picture that fitted.
    EXPECT_EQ(joint.SelectedIndex(), 18);
}

TEST_F(ImageJointTest, ABorderOrArrangementTheJointCannotHoldChangesNothing) {
    // Side by side at 100 high: 1750 + 1 + 3 borders of 10 wide. Stacked at the common
    // width 1750 the thin picture would be 175000 high.
    SavePNG(dir / "band.png", Bitmap32(1750, 100, 0xFF00FF00));
    SavePNG(dir / "thin.png", Bitmap32(10, 1000, 0xFF0000FF));
    joint.SetArrangement(JointArrangement::Horizontal);
    // The thin picture scales to 10 x 100 / 1000 = 1 pixel wide. The canvas is then 1750 + 1 + 30
    // = 1781 wide.
    joint.AddImages({Path("band.png"), Path("thin.png")});
    const Bitmap32 before = joint.Joined();
    // The refusal happens before any change: the arrangement, the thin picture's height and the
    // painted bitmap all stay.
    EXPECT_THROW(joint.SetArrangement(JointArrangement::Vertical), std::length_error);
    EXPECT_EQ(joint.Arrangement(), JointArrangement::Horizontal);
    EXPECT_EQ(joint.Image(1).Height(), 100);
    EXPECT_EQ(joint.Joined(), before);

    // Eighteen bands and the thin picture fit with borders of 10, not with borders of 100.
    for (int i = 2; i < 19; ++i) joint.AddImage(Path("band.png"));
    // 31500 + 1 + 200 = 31701 across for nineteen pictures and twenty borders.
    ASSERT_EQ(joint.CanvasWidth(), 18 * 1750 + 1 + 20 * 10);
    const Rect last = joint.Image(18).Area();
    // Borders of 100 would add 20 x 90 = 1800, giving 33501. The joint refuses this, while the
    // 32640 of the previous case fitted.
    EXPECT_THROW(joint.SetBorderWidth(100), std::length_error);
    EXPECT_EQ(joint.BorderWidth(), 10);
    EXPECT_EQ(joint.Image(18).Area(), last);
    joint.SetBorderColor(0xFF000000);
    // Recolouring repaints at the kept layout: five pixels right of the last band is border, and
    // five pixels left of its edge is the band.
    EXPECT_EQ(joint.Joined().Pixel(last.right + 5, 50), 0xFF000000u);
    EXPECT_EQ(joint.Joined().Pixel(last.right - 5, 50), 0xFF00FF00u);
}

TEST_F(ImageJointTest, AnUnreadableFileKeepsThePicturesBeforeItShown) {
    joint.AddImages({Path("small.png")});
    // The batch stops at the missing file with a runtime_error. The landscape before it stays; the
    // small picture after it is never added.
    EXPECT_THROW(joint.AddImages({Path("landscape.png"), Path("missing.png"), Path("small.png")}),
                 std::runtime_error);
    ASSERT_EQ(joint.Count(), 2);
    // Stacked at the common width of 40, the landscape is 30 high, giving 30 + 30 plus three
    // borders.
    EXPECT_EQ(joint.CanvasHeight(), 30 + 30 + 3 * 10) << "laid out with the two pictures";
    // y = 55 falls in the second picture, which spans rows 50 to 79.
    EXPECT_EQ(joint.Joined().Pixel(20, 55), 0xFFFF0000u) << "the second picture is drawn";
}

TEST_F(ImageJointTest, ACanvasTooLargeForTheJointChangesNothing) {
    // Stacked, the three landscapes keep 800 x 600 each on an 820 x 1840 canvas.
    joint.AddImages({Path("landscape.png"), Path("landscape.png"), Path("landscape.png")});
    const Bitmap32 before = joint.Joined();
    // Each picture alone would fit at this width; the three stacked would not.
    EXPECT_THROW(joint.SetCanvasWidth(20000), std::length_error);
    EXPECT_THROW(joint.SetCanvasHeight(40000), std::length_error);
    EXPECT_EQ(joint.Image(2).Width(), 800);
    // The third picture's top is 10 + 600 + 10 + 600 + 10 = 1230.
    EXPECT_EQ(joint.Image(2).Area(), (Rect{10, 1230, 810, 1830}));
    EXPECT_EQ(joint.CommonWidth(), 800);
    EXPECT_EQ(joint.Joined(), before);
    joint.SetBorderColor(0xFF000000);
    EXPECT_EQ(joint.Joined().Pixel(400, 1830 + 5), 0xFF000000u);
    EXPECT_EQ(joint.Joined().Pixel(400, 1825), 0xFFFF0000u) << "the pictures where they were";
}

TEST(JointImage, CreationNeedsAPicture) {
    // A null source bitmap is refused with invalid_argument.
    EXPECT_THROW(JointImage(static_cast<const Bitmap32*>(nullptr)), std::invalid_argument);
    const Bitmap32 picture(30, 20, 0xFF000000);
    JointImage image(&picture);
    // A new JointImage takes its source's natural size at the origin.
    EXPECT_EQ(image.Area(), (Rect{0, 0, 30, 20}));
    image.ScaleToWidth(0);
    EXPECT_EQ(image.Width(), 30) << "ignored";
    image.ScaleToHeight(10);
    // Scaling keeps the aspect ratio: height 10 from 30 x 20 gives width 15.
    EXPECT_EQ(image.Width(), 15);
    // Building from a file name reads the file at once and throws runtime_error when it cannot.
    EXPECT_THROW(JointImage(std::string("/no/such/file.png")), std::runtime_error);
}

} // namespace
} // namespace ornell
