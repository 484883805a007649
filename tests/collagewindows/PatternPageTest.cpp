/*
 * Drives the pattern page of a collage window through simulated mouse input and direct calls, and
 * checks what ends up in each shape of the default three-shape pattern. The fixture writes three
 * JPEGs into a temporary folder, shows the window and sets the view's zoom to 0.5 before every
 * test. addImages waits until pendingPictures reaches zero, because the page reads pictures in the
 * background. The tests cover moving and swapping pictures between shapes, drops from the image
 * list, turning, flipping and cropping through the region selector, frames and canvas sizing,
 * textures, clearing, unreadable files and redraws after style changes.
 */
#include "CollageTesting.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include "collagewindows/CollageWindow.h"
#include "collagewindows/ImageThumbnail.h"
#include "collagewindows/PatternCollageView.h"
#include "collagewindows/PatternPage.h"
#include "collagewindows/RegionSelector.h"
#include "raster/ImageIO.h"

#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// The default pattern: three shapes, 0 top-left, 1 bottom-left, 2 the right half.
class PatternPageTest : public testing::Test {
protected:
    PatternPageTest() {
        test::WritePhotoJpeg(temp / "a.jpg", 80, 60, 1);
        test::WritePhotoJpeg(temp / "b.jpg", 80, 60, 2);
        // wide.jpg is 400x200, twice as wide as high, so its crop leaves room to pan sideways and
        // turning it swaps its sides.
        test::WritePhotoJpeg(temp / "wide.jpg", 400, 200, 3);
        // Showing the window gives mouse events a target and makes the isVisible checks
        // meaningful. Every shapeCentre point is taken after the zoom is set.
        window.show();
        view().setZoom(0.5);
    }

    PatternPage& page() { return window.patternPage(); }
    // ASSERT_TRUE in a void helper returns only from the helper, so a timeout marks the test
    // failed but the caller keeps running.
    void addImages(const std::vector<std::string>& names) {
        page().addImages(names);
        ASSERT_TRUE(test::WaitUntil([&] { return page().pendingPictures() == 0; }));
    }
    PatternCollageView& view() { return page().view(); }
    // Indexes the pattern directly, so the numbers follow the class comment: 0 top-left, 1
    // bottom-left, 2 the right half.
    PuzzleShape& shape(int i) { return page().collage().Pattern().Shape(i); }

    // A full press, move and release between two shape centres, so the view sees a drag rather
    // than a click.
    void dragShape(int from, int to) {
        QTest::mousePress(&view(), Qt::LeftButton, {}, view().shapeCentre(from));
        QTest::mouseMove(&view(), view().shapeCentre(to));
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, view().shapeCentre(to));
    }

    test::TempDir temp;
    CollageWindow window{nullptr, temp / "data/"};
};

// The first image goes to shape 0, the first empty shape. Copying its bitmap before the drag lets
// the test compare pixels after the move, not only the file name.
TEST_F(PatternPageTest, DraggingAPictureOntoAnEmptyShapeMovesIt) {
    addImages({temp / "a.jpg"});
    ASSERT_EQ(shape(0).ImageFileName(), temp / "a.jpg");
    const Bitmap32 picture = *shape(0).Image();

    dragShape(0, 2);

    EXPECT_EQ(shape(2).ImageFileName(), temp / "a.jpg");
    ASSERT_NE(shape(2).Image(), nullptr);
    EXPECT_EQ(*shape(2).Image(), picture);
    EXPECT_EQ(shape(0).ImageFileName(), "");
    EXPECT_EQ(shape(0).Image(), nullptr);
    // The selection follows the shape the picture landed on.
    EXPECT_EQ(page().collage().Pattern().SelectedIndex(), 2);
}

// With shapes 0 and 1 both filled, dragging 1 onto 0 exchanges their file names.
TEST_F(PatternPageTest, DraggingOntoAShapeWithAPictureSwapsThem) {
    addImages({temp / "a.jpg", temp / "b.jpg"});
    dragShape(1, 0);
    EXPECT_EQ(shape(0).ImageFileName(), temp / "b.jpg");
    EXPECT_EQ(shape(1).ImageFileName(), temp / "a.jpg");
}

// The drag starts on the empty shape 2, so nothing moves, yet the selection still ends on the
// pressed shape.
TEST_F(PatternPageTest, DraggingAnEmptyShapeSwapsNothing) {
    addImages({temp / "a.jpg"});
    dragShape(2, 0);
    EXPECT_EQ(shape(0).ImageFileName(), temp / "a.jpg");
    EXPECT_EQ(shape(2).ImageFileName(), "");
    EXPECT_EQ(page().collage().Pattern().SelectedIndex(), 2);
}

// dropPicture reports whether it took the drop. It takes only kCollagePictureMime data over a
// shape, and then fills and selects that shape and shows the region selector. A point outside
// every shape and plain text data are both refused.
TEST_F(PatternPageTest, APictureDroppedFromTheImageListFillsTheShapeUnderIt) {
    QMimeData data;
    data.setData(kCollagePictureMime, QByteArray::fromStdString(temp / "b.jpg"));
    EXPECT_TRUE(view().dropPicture(view().shapeCentre(1), &data));
    EXPECT_EQ(shape(1).ImageFileName(), temp / "b.jpg");
    EXPECT_EQ(page().collage().Pattern().SelectedIndex(), 1);
    EXPECT_TRUE(page().regionSelector().isVisible());
    EXPECT_FALSE(view().dropPicture(QPointF(1, 1), &data)) << "outside the shapes";
    QMimeData text;
    text.setText("/etc/passwd");
    EXPECT_FALSE(view().dropPicture(view().shapeCentre(0), &text)) << "only pictures of the list";
}

// After a 90-degree turn the 400x200 picture is 200x400. The crop is recomputed at the full width
// of 200 and centred vertically, so a region 300 high would start at top 50.
TEST_F(PatternPageTest, TurningAPictureTurnsItAndCropsItAnew) {
    addImages({temp / "wide.jpg"});
    page().collage().Pattern().SelectShape(0);
    page().rotateSelectedImage(true);
    ASSERT_NE(shape(0).Image(), nullptr);
    EXPECT_EQ(shape(0).Image()->Width(), 200);
    EXPECT_EQ(shape(0).Image()->Height(), 400);
    const Rect region = shape(0).SourceRegion();
    EXPECT_EQ(region.Width(), 200);
    EXPECT_EQ(region.top, (400 - region.Height()) / 2);
}

// Mirroring maps column 0 to column 399 of the 400-wide picture. The source region is kept as it
// was.
TEST_F(PatternPageTest, FlippingMirrorsThePictureAndKeepsTheRegion) {
    addImages({temp / "wide.jpg"});
    page().collage().Pattern().SelectShape(0);
    const Bitmap32 before = *shape(0).Image();
    const Rect region = shape(0).SourceRegion();
    page().flipSelectedImage(true);
    EXPECT_EQ(shape(0).Image()->Pixel(0, 0), before.Pixel(399, 0));
    EXPECT_EQ(shape(0).SourceRegion(), region);
}

// Dragging the box 400 pixels right is more than the room left, so it stops with its right edge at
// 400, the picture's width, and keeps its width and top.
TEST_F(PatternPageTest, TheRegionViewPansTheCropAndStopsAtThePicturesEdge) {
    addImages({temp / "wide.jpg"});
    QTest::mouseClick(&view(), Qt::LeftButton, {}, view().shapeCentre(0));
    RegionSelector& region = page().regionSelector();
    ASSERT_TRUE(region.isVisible());
    const Rect before = shape(0).SourceRegion();
    const QPoint inside = region.regionBox().center().toPoint();

    QTest::mousePress(&region, Qt::LeftButton, {}, inside);
    QTest::mouseMove(&region, inside + QPoint(400, 0));
    QTest::mouseRelease(&region, Qt::LeftButton, {}, inside + QPoint(400, 0));

    const Rect after = shape(0).SourceRegion();
    EXPECT_EQ(after.right, 400);
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.top, before.top);
}

// Pulling the bottom-right handle up and left shrinks both sides of the crop and keeps its
// top-left corner fixed.
TEST_F(PatternPageTest, DraggingAHandleZoomsIntoThePicture) {
    addImages({temp / "wide.jpg"});
    QTest::mouseClick(&view(), Qt::LeftButton, {}, view().shapeCentre(0));
    RegionSelector& region = page().regionSelector();
    const Rect before = shape(0).SourceRegion();
    const QPoint corner = region.regionBox().bottomRight().toPoint();
    QTest::mousePress(&region, Qt::LeftButton, {}, corner);
    QTest::mouseMove(&region, corner - QPoint(20, 20));
    QTest::mouseRelease(&region, Qt::LeftButton, {}, corner - QPoint(20, 20));
    const Rect after = shape(0).SourceRegion();
    EXPECT_LT(after.Width(), before.Width() - 30);
    EXPECT_LT(after.Height(), before.Height() - 30);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

// An edge piece of zero width is refused. The status line says so, the page is not redrawn, and
// the previous frame still handles a later resize.
TEST_F(PatternPageTest, AFrameWithAnEmptyEdgePieceIsRefusedAndTheFrameStays) {
    const Bitmap32 before = page().picture();
    ASSERT_FALSE(before.Empty());
    const int width = page().collage().CanvasWidth();

    EXPECT_FALSE(window.applyFrame(Bitmap32(31, 31, 0xFF808080), Bitmap32(0, 31)));

    EXPECT_TRUE(window.statusText().contains("cannot be used"))
        << window.statusText().toStdString();
    EXPECT_EQ(page().picture(), before);
    EXPECT_TRUE(page().setCanvasSize(700, 500)) << "the frame still works";
    EXPECT_NE(page().collage().CanvasWidth(), width);
}

// The canvas is two 31-pixel corners plus whole 30-pixel edge pieces, rounded up. Width 1024:
// (1024 - 62) / 30 = 32.07, so 33 pieces give 1052. Height 100: (100 - 62) / 30 = 1.27, so 2
// pieces give 122. 6000 is refused and the width stays 1052.
TEST_F(PatternPageTest, TheCanvasIsQuantisedToTheFrame) {
    ASSERT_TRUE(window.applyFrame(Bitmap32(31, 31, 0xFF808080), Bitmap32(30, 31, 0xFF808080)));
    EXPECT_TRUE(page().setCanvasSize(1024, 100));
    EXPECT_EQ(page().collage().CanvasWidth(), 31 * 2 + 30 * 33);
    EXPECT_EQ(page().collage().CanvasHeight(), 31 * 2 + 30 * 2);
    EXPECT_FALSE(page().setCanvasSize(6000, 500));
    EXPECT_EQ(page().collage().CanvasWidth(), 31 * 2 + 30 * 33);
}

// Counts pixels that exactly match the 8x8 tile's colour; more than 1000 must show it.
TEST_F(PatternPageTest, ATextureShowsUnderTheFrame) {
    page().setTexture(Bitmap32(8, 8, 0xFF20C020));
    const Bitmap32& picture = page().picture();
    // The frame's white inside and the gaps between the shapes show it unchanged.
    EXPECT_GT(std::count(picture.Bits(), picture.Bits() + picture.PixelCount(), 0xFF20C020), 1000);
}

TEST_F(PatternPageTest, PicturesStillBeingReadAreDroppedWhenTheShapesAreCleared) {
    // The pictures are added without waiting, so the clear happens while they are still being
    // read.
    page().addImages({temp / "a.jpg", temp / "b.jpg"});
    page().clearImages();
    ASSERT_TRUE(test::WaitUntil([&] { return page().pendingPictures() == 0; }));
    // Reads that finish after the clear fill nothing, so all three shapes stay empty.
    EXPECT_EQ(page().collage().Pattern().EmptyShapeCount(), 3);
}

// The unreadable broken.jpg still uses up shape 0, so a.jpg lands in shape 1. The next added
// picture fills the shape that was left empty.
TEST_F(PatternPageTest, APictureThatCannotBeReadTakesItsShapesTurn) {
    test::WriteText(temp / "broken.jpg", "no picture");
    addImages({temp / "broken.jpg", temp / "a.jpg"});
    EXPECT_EQ(shape(0).ImageFileName(), "");
    EXPECT_EQ(shape(1).ImageFileName(), temp / "a.jpg");
    addImages({temp / "b.jpg"});
    EXPECT_EQ(shape(0).ImageFileName(), temp / "b.jpg");
}

// Each toggle changes both the collage setting and the drawn page.
TEST_F(PatternPageTest, RoundedCornersAndShadowRedrawThePage) {
    addImages({temp / "a.jpg"});
    const Bitmap32 square = page().picture();
    page().setRoundedCorner(true);
    EXPECT_TRUE(page().collage().RoundedCorner());
    const Bitmap32 rounded = page().picture();
    EXPECT_NE(rounded, square);
    page().setShadow(true);
    EXPECT_TRUE(page().collage().Shadow());
    EXPECT_NE(page().picture(), rounded);
}

// A 100x100 grey picture at value 200 is shown in a 175x175 selector. Inside the region the red
// channel stays 200. A point 5 pixels into the picture area lies outside the region and shows
// about 100, half the value, with 2 allowed for rounding.
TEST(RegionSelectorTest, EverythingOutsideTheRegionIsDarkenedByHalf) {
    RegionSelector selector;
    selector.resize(175, 175);
    selector.setImage(Bitmap32(100, 100, 0xFFC8C8C8));
    selector.setRegion({25, 25, 75, 75});
    const QImage shown = selector.grab().toImage();
    const QPoint inside = selector.regionBox().center().toPoint();
    const QPoint outside = selector.pictureArea().topLeft().toPoint() + QPoint(5, 5);
    EXPECT_EQ(qRed(shown.pixel(inside)), 200);
    EXPECT_NEAR(qRed(shown.pixel(outside)), 100, 2);
}

} // namespace
} // namespace ornell
