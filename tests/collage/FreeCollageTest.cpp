/*
 * Drives a FreeCollage through pointer events (Press, Move, Release) and its editing calls, then
 * checks the pictures' corners, the selection, the stacking order and the rendered Picture. The
 * fixture saves four plain-coloured PNGs in a temp folder and holds one collage seeded with
 * Random(7). Click is a press and release at one point, and Drag is a press, one move and a
 * release. Place selects all, presses off the canvas at (-10, -10), then drags from 20 pixels
 * inside the picture's first corner, so the press lands on the picture and moves it by the drag
 * offset. Pixels are compared exactly, so probes sit well inside a picture, its border or the
 * background.
 */
#include "collage/FreeCollage.h"
#include "raster/ImageIO.h"

#include "TempDir.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace ornell {
namespace {

constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kBlue = 0xFF0000FF;
constexpr Color32 kGreen = 0xFF00FF00;

// Left half red, right half blue.
Bitmap32 Halves(int width, int height) {
    Bitmap32 picture(width, height, kRed);
    // The right half starts at width / 2. For a width of 120, columns 60..119 are blue.
    picture.FillRect({width / 2, 0, width, height}, kBlue);
    return picture;
}

// An empty bitmap is never uniform, so an empty background fails the check.
bool Uniform(const Bitmap32& bitmap, Color32 colour) {
    return !bitmap.Empty() && std::all_of(bitmap.Bits(), bitmap.Bits() + bitmap.PixelCount(),
                                          [&](Color32 c) { return c == colour; });
}

std::string FileOf(const FreeCollage& collage, int index) {
    return collage.Image(index).FileName();
}

class FreeCollageTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavePNG(dir / "red.png", Bitmap32(120, 80, kRed));
        SavePNG(dir / "blue.png", Bitmap32(80, 120, kBlue));
        SavePNG(dir / "green.png", Bitmap32(100, 100, kGreen));
        SavePNG(dir / "halves.png", Halves(120, 80));
    }

    // A click of the left button at a canvas point.
    void Click(Point point, bool ctrl = false) {
        collage.Press(point, ctrl);
        collage.Release(point);
    }
    void Drag(Point from, Point to, bool ctrl = false) {
        collage.Press(from, ctrl);
        collage.Move(to);
        collage.Release(to);
    }
    // The picture's top-left moved to `to`.
    void Place(int index, Point to) {
        collage.SelectAll();
        Click({-10, -10});
        // For an unturned picture, Corners()[0] is its top-left.
        const Point at = collage.Image(index).Corners()[0];
        // Both ends of the drag are shifted by 20 pixels, so the press is inside the picture and
        // it moves by exactly to minus at.
        Drag({at.x + 20, at.y + 20}, {to.x + 20, to.y + 20});
    }
    Point Middle(int index) const {
        const PointF32 c = collage.Image(index).Center();
        // The float centre is truncated to whole pixels.
        return {static_cast<int>(c.x), static_cast<int>(c.y)};
    }

    test::TempDir dir;
    // Seeded so that RandomLayout gives the same result on every run.
    FreeCollage collage{Random(7)};
};

TEST_F(FreeCollageTest, ANewPictureLiesUnturnedAtTheOriginAndIsTheOnlySelectedOne) {
    collage.AddImage(dir / "red.png");
    collage.AddImage(dir / "blue.png");

    ASSERT_EQ(collage.Count(), 2);
    EXPECT_EQ(collage.SelectedIndex(), 1);
    EXPECT_EQ(collage.SelectedCount(), 1);
    const PuzzleImage& image = collage.Image(1);
    // Framed is the picture with its border. The corners span the framed size, ending at width - 1
    // and height - 1.
    const int w = image.Framed().Width(), h = image.Framed().Height();
    const std::array<Point, 4> unturned{Point{0, 0}, Point{w - 1, 0}, Point{w - 1, h - 1},
                                        Point{0, h - 1}};
    EXPECT_EQ(image.Corners(), unturned);
    EXPECT_EQ(image.Rotation(), 0);
    // The collage's border settings: a white border 8 pixels wide; the later picture on top.
    EXPECT_EQ(image.BorderWidth(), 8);
    // (3, 3) lies inside the 8-pixel white border.
    EXPECT_EQ(collage.Picture().Pixel(3, 3), 0xFFFFFFFF);
    // Blue was added last and is drawn over red where they overlap.
    EXPECT_EQ(collage.Picture().Pixel(20, 20), kBlue);
    // (100, 20) is past the blue picture's right edge but still on the red one.
    EXPECT_EQ(collage.Picture().Pixel(100, 20), kRed);
    // Outside both pictures the canvas shows the background colour.
    EXPECT_EQ(collage.Picture().Pixel(300, 300), collage.BackColor());
}

TEST_F(FreeCollageTest, PicturesBeforeAFileThatCannotBeReadStayAdded) {
    collage.AddImage(dir / "green.png");
    // Adding stops at the unreadable file. Red, before it, stays added and selected; blue, after
    // it, is never added.
    EXPECT_THROW(collage.AddImages({dir / "red.png", dir / "missing.png", dir / "blue.png"}),
                 std::runtime_error);
    ASSERT_EQ(collage.Count(), 2);
    EXPECT_EQ(FileOf(collage, 1), dir / "red.png");
    EXPECT_EQ(collage.SelectedIndex(), 1);

    // Nothing readable: nothing changes, not even the selection.
    EXPECT_THROW(collage.AddImage(dir / "missing.png"), std::runtime_error);
    EXPECT_EQ(collage.Count(), 2);
    EXPECT_EQ(collage.SelectedIndex(), 1);
}

TEST_F(FreeCollageTest, DraggingACornerToTwiceItsDistanceDoublesThePicture) {
    collage.AddImage(dir / "red.png");
    const PuzzleImage& image = collage.Image(0);
    const PointF32 c = image.Center();
    const Point p2 = image.Corners()[2];
    // The target is twice as far from the centre as corner 2: c + 2 * (p2 - c).
    const Point target{static_cast<int>(2 * p2.x - c.x), static_cast<int>(2 * p2.y - c.y)};

    Drag(p2, target);

    EXPECT_EQ(image.Corners()[2], target);
    // Radius is the distance from the centre to a corner, so it doubles too.
    EXPECT_NEAR(image.Radius(), 2 * std::hypot(p2.x - c.x, p2.y - c.y), 0.01);
    // The corner was (dx, dy) from the centre; now the picture reaches twice that each way
    // on both sides: the same shape at twice the size.
    const double dx = p2.x - c.x, dy = p2.y - c.y;
    // The corners now lie 2 * dx on each side of the centre, so corner 0 to corner 1 spans 4 * dx.
    EXPECT_NEAR(image.Corners()[1].x - image.Corners()[0].x, 4 * dx, 1);
    EXPECT_NEAR(image.Corners()[3].y - image.Corners()[0].y, 4 * dy, 1);
    EXPECT_NEAR(image.Corners()[0].y, image.Corners()[1].y, 1);
    EXPECT_EQ(image.Rotation(), 0);
    EXPECT_EQ(image.Center().x, c.x) << "it scales about its centre";
    // A point 30 pixels inside the new corner shows the enlarged picture.
    EXPECT_EQ(collage.Picture().Pixel(target.x - 30, target.y - 30), kRed) << "rendered large";
}

TEST_F(FreeCollageTest, CornerHandlesReachThreePixelsBeforeTheCornerAndLessAfter) {
    collage.AddImage(dir / "red.png");
    const Point p1 = collage.Image(0).Corners()[1];
    struct Case {
        int dx, dy;
        PointerCursor cursor;
    };
    // Corner 1 is the top-right corner, and the handle covers offsets from -3 to +2 on each axis.
    // (-3, -3) and (2, 2) give SizeAll. (3, 0) is off the picture to the right and gives Arrow.
    // (-1, 3) lies inside the picture below the handle and gives Hand.
    const Case cases[] = {
        {0, 0, PointerCursor::SizeAll}, {-3, -3, PointerCursor::SizeAll},
        {2, 2, PointerCursor::SizeAll}, {3, 0, PointerCursor::Arrow},
        {-1, 3, PointerCursor::Hand},   {-4, 4, PointerCursor::Hand},
        {-20, 20, PointerCursor::Hand}, {40, 40, PointerCursor::Arrow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collage.Move({p1.x + c.dx, p1.y + c.dy}).cursor, c.cursor)
            << c.dx << ", " << c.dy;

    // Handles belong to a single selected picture only.
    collage.AddImage(dir / "blue.png");
    collage.SelectAll();
    const Point inside = collage.Image(1).Corners()[2];
    // With two pictures selected, a point near a corner only moves the picture, so the cursor is
    // Hand, not SizeAll.
    EXPECT_EQ(collage.Move({inside.x - 2, inside.y - 2}).cursor, PointerCursor::Hand);
}

TEST_F(FreeCollageTest, MirroringFlipsThePictureInPlace) {
    collage.AddImage(dir / "halves.png");
    const std::array<Point, 4> corners = collage.Image(0).Corners();
    const Bitmap32 original = collage.Image(0).Source();

    // FlipSelected(true) mirrors left to right, so the blue right half now begins at (0, 0) while
    // the corners stay put.
    collage.FlipSelected(true);
    EXPECT_EQ(collage.Image(0).Source().Pixel(0, 0), kBlue);
    EXPECT_EQ(collage.Image(0).Corners(), corners);
    // (15, 40) lies inside the left half, past the 8-pixel border.
    EXPECT_EQ(collage.Picture().Pixel(15, 40), kBlue) << "rendered";

    collage.FlipSelected(false);
    collage.FlipSelected(true);
    // Two flips each way cancel out and give back the original source.
    collage.FlipSelected(false);
    EXPECT_EQ(collage.Image(0).Source(), original);
}

TEST_F(FreeCollageTest, ADuplicateLiesExactlyOverItsOriginalAndIsSelected) {
    collage.AddImage(dir / "halves.png");
    collage.SetSelectedRotation(30);
    collage.SetSelectedOpacity(100);
    // The copy takes over the selection and the original is unmarked.
    collage.Duplicate();

    ASSERT_EQ(collage.Count(), 2);
    const PuzzleImage& original = collage.Image(0);
    const PuzzleImage& copy = collage.Image(1);
    EXPECT_EQ(collage.SelectedIndex(), 1);
    EXPECT_FALSE(original.Selected());
    EXPECT_EQ(copy.Corners(), original.Corners());
    EXPECT_EQ(copy.Offset(), original.Offset());
    EXPECT_EQ(copy.Rotation(), 30);
    EXPECT_EQ(copy.Opacity(), 100);
    EXPECT_EQ(copy.Transformed(), original.Transformed());
    EXPECT_EQ(copy.FileName(), original.FileName());

    // The copy is a picture of its own.
    collage.FlipSelected(true);
    // Flipping the selected copy leaves the original's source unchanged, so the two do not share a
    // picture.
    EXPECT_NE(copy.Source(), original.Source());
}

TEST_F(FreeCollageTest, StackingMovesTheSelectedPictureOnePlaceExceptAtTheEnds) {
    collage.AddImages({dir / "red.png", dir / "green.png", dir / "blue.png"});
    const auto order = [&] {
        return std::vector<std::string>{FileOf(collage, 0), FileOf(collage, 1), FileOf(collage, 2)};
    };
    const auto initial = order();

    // Blue, the last added, is selected and already on top, so BringUp changes nothing.
    collage.BringUp(); // the last one
    EXPECT_EQ(order(), initial);
    EXPECT_EQ(collage.SelectedIndex(), 2);

    // SetBack swaps the selected picture with the one below it, and the selection follows it.
    collage.SetBack();
    EXPECT_EQ(FileOf(collage, 1), dir / "blue.png");
    EXPECT_EQ(collage.SelectedIndex(), 1);
    collage.SetBack();
    collage.SetBack(); // the first one
    EXPECT_EQ(FileOf(collage, 0), dir / "blue.png");
    // The third SetBack, at index 0, changes nothing. The order is now blue, red, green, so green
    // is drawn last and covers (30, 30).
    EXPECT_EQ(collage.SelectedIndex(), 0);
    // Now drawn below the others, which cover its middle.
    EXPECT_EQ(collage.Picture().Pixel(30, 30), kGreen);

    // BringUp moves blue one place up, from index 0 to 1.
    collage.BringUp();
    EXPECT_EQ(FileOf(collage, 1), dir / "blue.png");
}

TEST_F(FreeCollageTest, CtrlClickTogglesThePictureUnderThePointer) {
    collage.AddImages({dir / "red.png", dir / "blue.png"});
    // Blue is moved away from red, so each middle point lies on one picture only.
    Place(1, {300, 100});
    const Point red = Middle(0), blue = Middle(1);

    Click(red);
    EXPECT_EQ(collage.SelectedIndex(), 0);
    Click(blue, true);
    EXPECT_EQ(collage.SelectedCount(), 2);
    // Ctrl-clicking blue adds it to red, making a group of two.
    EXPECT_EQ(collage.SelectedIndex(), -1) << "a group has no single selected picture";

    // A second ctrl-click on blue unmarks it, leaving red as the single selection.
    Click(blue, true);
    EXPECT_FALSE(collage.Image(1).Selected());
    EXPECT_EQ(collage.SelectedIndex(), 0);

    // Unmarking the last one leaves nothing marked: the press starts a rubber band.
    const PointerFeedback press = collage.Press(red, true);
    EXPECT_EQ(collage.SelectedCount(), 0);
    EXPECT_TRUE(press.band.has_value());
    collage.Release(red);
}

TEST_F(FreeCollageTest, PressingAMarkedPictureMovesTheWholeGroup) {
    collage.AddImages({dir / "red.png", dir / "blue.png"});
    Place(1, {300, 100});
    collage.SelectAll();
    const Point red = Middle(0);
    const std::array<Point, 4> before[] = {collage.Image(0).Corners(), collage.Image(1).Corners()};

    EXPECT_EQ(collage.Press(red, false).cursor, PointerCursor::SizeAll);
    // Each move is measured from the press point, not added to the last move, so the group ends up
    // shifted by (10, 5), not (17, 8).
    collage.Move({red.x + 7, red.y + 3});
    collage.Move({red.x + 10, red.y + 5});
    collage.Release({red.x + 10, red.y + 5});

    EXPECT_EQ(collage.SelectedCount(), 2);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) {
            const Point was = before[i][static_cast<std::size_t>(k)];
            EXPECT_EQ(collage.Image(i).Corners()[static_cast<std::size_t>(k)],
                      (Point{was.x + 10, was.y + 5}));
        }

    // A press on empty canvas deselects everything.
    Click({600, 450});
    EXPECT_EQ(collage.SelectedCount(), 0);
}

TEST_F(FreeCollageTest, ARubberBandMarksThePicturesItTouches) {
    collage.AddImages({dir / "red.png", dir / "blue.png"});
    Place(1, {300, 100});
    // Clears the selection before the band tests.
    Click({600, 450});

    // Zero width or height: nothing, although the band crosses both pictures.
    Drag({50, 470}, {50, 0});
    // A vertical band of zero width selects nothing, although it crosses both pictures. The next
    // drag is a horizontal band of zero height.
    EXPECT_EQ(collage.SelectedCount(), 0);
    Drag({600, 60}, {0, 60});
    EXPECT_EQ(collage.SelectedCount(), 0);

    const PointerFeedback band = collage.Press({250, 400}, false);
    ASSERT_TRUE(band.band.has_value());
    const PointerFeedback moved = collage.Move({200, 150});
    // The band is given with its left below its right and its top below its bottom, whichever way
    // the drag went.
    EXPECT_EQ(moved.band, (Rect{200, 150, 250, 400})) << "normalised";
    collage.Release({200, 150});
    // The band from x 200 to 250 lies between the two pictures.
    EXPECT_EQ(collage.SelectedCount(), 0) << "touches neither picture";

    Drag({400, 250}, {350, 150}); // over the blue picture's bottom-right corner
    EXPECT_EQ(collage.SelectedIndex(), 1);
    Click({600, 450});
    // A band over most of the canvas touches both pictures, so it forms a group with no single
    // selected index.
    Drag({600, 450}, {100, 20});
    EXPECT_EQ(collage.SelectedCount(), 2);
    EXPECT_EQ(collage.SelectedIndex(), -1);
}

TEST_F(FreeCollageTest, RandomLayoutPlacesEachPictureInTheFirstThreeQuarters) {
    const int width = 640, height = 480;
    std::set<std::pair<int, int>> places;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        FreeCollage scattered{Random(seed)};
        scattered.AddImages({dir / "red.png", dir / "blue.png", dir / "green.png"});
        scattered.RandomLayout();
        for (int i = 0; i < scattered.Count(); ++i) {
            const PuzzleImage& image = scattered.Image(i);
            // Turning keeps the centre, so the top-left before the turn follows from it.
            const float left = image.Center().x - image.Framed().Width() / 2.0f;
            const float top = image.Center().y - image.Framed().Height() / 2.0f;
            EXPECT_GE(left, 0);
            // 640 * 3 / 4 = 480 and 480 * 3 / 4 = 360 are the limits for left and top.
            EXPECT_LT(left, width * 3 / 4);
            EXPECT_GE(top, 0);
            EXPECT_LT(top, height * 3 / 4);
            EXPECT_LE(std::abs(image.Rotation()), 179);
            places.insert({static_cast<int>(left), static_cast<int>(top)});
        }
    }
    // 20 seeds times 3 pictures give 60 placements, and more than 50 must be distinct.
    EXPECT_GT(places.size(), 50u) << "the places differ";

    // The same seed, the same layout.
    FreeCollage first{Random(3)}, second{Random(3)};
    for (FreeCollage* c : {&first, &second}) {
        c->AddImages({dir / "red.png", dir / "blue.png"});
        c->RandomLayout();
    }
    EXPECT_EQ(first.Picture(), second.Picture());
}

TEST_F(FreeCollageTest, CanvasSidesAreAtLeastFiftyAndTheWholeWithinTheBitmapLimit) {
    collage.AddImage(dir / "red.png");
    Place(0, {100, 100});
    const std::array<Point, 4> corners = collage.Image(0).Corners();
    struct Case {
        int width, height;
        bool accepted;
        int expectedWidth, expectedHeight;
    };
    // Sides below 50 are raised to 50, and so are negative ones. The two large sizes are refused
    // with "too large", and the canvas keeps the last accepted 800 x 600.
    const Case cases[] = {
        {30, 20, true, 50, 50},
        {-5, 300, true, 50, 300},
        {800, 600, true, 800, 600},
        {16385, 16384, false, 800, 600},
        {2'000'000'000, 2, false, 800, 600},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(collage.SetCanvasSize(c.width, c.height, &why), c.accepted) << c.width;
        EXPECT_EQ(collage.CanvasWidth(), c.expectedWidth);
        EXPECT_EQ(collage.CanvasHeight(), c.expectedHeight);
        EXPECT_EQ(collage.Picture().Width(), c.expectedWidth);
        EXPECT_EQ(why.find("too large") != std::string::npos, !c.accepted) << why;
    }
    // Resizing the canvas does not move any picture.
    EXPECT_EQ(collage.Image(0).Corners(), corners) << "pictures keep their places";
}

TEST_F(FreeCollageTest, ACornerIsNotDraggedBeyondTheBitmapLimit) {
    collage.AddImage(dir / "red.png");
    const std::array<Point, 4> corners = collage.Image(0).Corners();
    // The corners are compared with their state after the press, not before it.
    collage.Press(corners[2], false);
    const std::array<Point, 4> pressed = collage.Image(0).Corners();
    // A move far past the bitmap limit must not throw, and it leaves the corners as they were
    // after the press.
    EXPECT_NO_THROW(collage.Move({40000, 40000}));
    collage.Release({40000, 40000});
    EXPECT_EQ(collage.Image(0).Corners(), pressed);
}

TEST_F(FreeCollageTest, BorderAndShadowSettingsReachEveryPicture) {
    collage.AddImages({dir / "red.png", dir / "blue.png"});
    collage.SetSelectedRotation(45);
    const std::array<Point, 4> turned = collage.Image(1).Corners();

    // Switching borders off and on again leaves each picture as it was.
    collage.SetBorderEnabled(false);
    collage.SetBorderEnabled(true);
    // Turning borders off and on keeps the 45-degree turn and the corners.
    EXPECT_EQ(collage.Image(1).Corners(), turned);
    collage.SetBorderEnabled(false);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(collage.Image(i).BorderEnabled());
        // With borders off, the framed picture is the source itself.
        EXPECT_EQ(collage.Image(i).Framed(), collage.Image(i).Source());
    }
    EXPECT_EQ(collage.Image(1).Rotation(), 45);

    // A width chosen while borders are off is there when they come back.
    collage.SetBorderWidth(150);
    // A border width of 150 is held at 100.
    EXPECT_EQ(collage.BorderWidth(), 100);
    collage.SetBorderWidth(4);
    collage.SetBorderEnabled(true);
    // With a 4-pixel border, x = 3 is border and x = 10 is the red picture.
    EXPECT_EQ(collage.Image(0).Framed().Pixel(3, 40), 0xFFFFFFFF);
    EXPECT_EQ(collage.Image(0).Framed().Pixel(10, 40), kRed);

    collage.SetBorderColor(kGreen);
    collage.SetShadowEnabled(false);
    // A picture added after the settings change takes the collage's border colour, border width
    // and shadow setting.
    collage.AddImage(dir / "green.png");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(collage.Image(i).BorderColor(), kGreen);
        EXPECT_EQ(collage.Image(i).BorderWidth(), 4);
        EXPECT_FALSE(collage.Image(i).ShadowEnabled());
    }
    // (1, 1) lies in the green border.
    EXPECT_EQ(collage.Image(0).Framed().Pixel(1, 1), kGreen);
}

TEST_F(FreeCollageTest, TheBackgroundIsAColourOrAPictureCoveringTheCanvas) {
    // The background starts as a single colour.
    EXPECT_TRUE(Uniform(collage.Background(), 0xFF87CEFA));
    collage.SetBackImage(Bitmap32());
    // An empty picture does not replace the background colour.
    EXPECT_FALSE(collage.BackImageShown()) << "an empty picture is ignored";

    ASSERT_TRUE(collage.SetCanvasSize(100, 100));
    // A 300 x 200 picture covering 100 x 100 is scaled to 150 x 100 and cut 25 pixels on the left,
    // so red reaches x = 50.
    collage.SetBackImage(Halves(300, 200));
    EXPECT_TRUE(collage.BackImageShown());
    EXPECT_EQ(collage.Background().Pixel(10, 50), kRed);
    EXPECT_EQ(collage.Background().Pixel(90, 50), kBlue);
    // A new canvas size covers it anew.
    ASSERT_TRUE(collage.SetCanvasSize(200, 50));
    // For 200 x 50 the picture is scaled to 200 wide and cut at top and bottom, so red runs to x =
    // 100.
    EXPECT_EQ(collage.Background().Pixel(60, 25), kRed);
    EXPECT_EQ(collage.Background().Pixel(140, 25), kBlue);
    // With no pictures added, the rendered picture is the background alone.
    EXPECT_EQ(collage.Picture(), collage.Background());

    collage.SetBackColor(kGreen);
    // Choosing a colour stops the background picture from being shown.
    EXPECT_FALSE(collage.BackImageShown());
    EXPECT_TRUE(Uniform(collage.Background(), kGreen));
}

TEST_F(FreeCollageTest, FilesOfTheImageListAreReplacedAndRemovedEverywhere) {
    collage.AddImage(dir / "red.png");
    Place(0, {200, 150});
    // The click selects red, so Duplicate copies it and the red file is used twice.
    Click(Middle(0));
    collage.Duplicate();
    collage.AddImage(dir / "blue.png");
    const PointF32 centre = collage.Image(0).Center();

    // Every picture made from red.png takes the new file and keeps its centre.
    collage.ReplaceImageFile(dir / "red.png", dir / "green.png");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(FileOf(collage, i), dir / "green.png");
        EXPECT_NEAR(collage.Image(i).Center().x, centre.x, 1) << "in the same place";
        EXPECT_NEAR(collage.Image(i).Center().y, centre.y, 1);
    }
    EXPECT_EQ(collage.Picture().Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
              kGreen);
    EXPECT_EQ(FileOf(collage, 2), dir / "blue.png");

    // A new file that cannot be read leaves the pictures as they were.
    EXPECT_THROW(collage.ReplaceImageFile(dir / "green.png", dir / "missing.png"),
                 std::runtime_error);
    EXPECT_EQ(FileOf(collage, 0), dir / "green.png");

    // Every picture from green.png goes, so only blue is left, and the selection is cleared.
    collage.RemoveImageFile(dir / "green.png");
    ASSERT_EQ(collage.Count(), 1);
    EXPECT_EQ(FileOf(collage, 0), dir / "blue.png");
    EXPECT_EQ(collage.SelectedCount(), 0);

    collage.ClearAll();
    EXPECT_EQ(collage.Count(), 0);
    // After ClearAll the rendered picture is the background alone.
    EXPECT_EQ(collage.Picture(), collage.Background());
}

} // namespace
} // namespace ornell
