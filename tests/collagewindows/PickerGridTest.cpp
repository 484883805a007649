/*
 * Checks the two picker grids: ColorGrid with its fixed colour palette and ImageGrid with its list
 * of files, which share layout, hit-testing, hovering and the selected signal through PickerGrid.
 * Each test sizes the widget, usually with heightForWidth so every row fits. It then drives the
 * widget with QTest clicks or select() and reads back layout(), cellRect(), chosen() and the
 * signals a QSignalSpy caught. Tests that grab the widget read painted pixels relative to
 * cellRect, so they hold for whatever cell size the layout picks. The ImageGridFiles fixture
 * writes single-colour pictures into a temporary folder that lasts as long as each test.
 */
#include "TempDir.h"

#include "collagewindows/ColorGrid.h"
#include "collagewindows/ImageGrid.h"
#include "raster/ImageIO.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;

// A picture of one colour, so any pixel inside its drawn area has exactly that value.
Bitmap32 Filled(int width, int height, Color32 colour) {
    Bitmap32 picture(width, height);
    picture.Clear(colour);
    return picture;
}

// Clicking here hits the cell whatever gap or border the layout leaves around it.
QPoint CentreOf(const PickerGrid& grid, int index) {
    return grid.cellRect(index).center();
}

// One entry for each emission of selected, taken from its first argument, in the order the
// emissions came.
std::vector<int> Announced(const QSignalSpy& spy) {
    std::vector<int> indices;
    for (const QList<QVariant>& call : spy) indices.push_back(call.at(0).toInt());
    return indices;
}

TEST(ColorGrid, A208PixelControlHoldsThePaletteInEightColumnsOfFiveRows) {
    ColorGrid grid;
    // heightForWidth gives the height that fits every row at this width, and resizing to it lets
    // layout() report the full grid.
    grid.resize(208, grid.heightForWidth(208));
    const GridLayout layout = grid.layout();
    EXPECT_EQ(layout.columns, 8);
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.height, 122);
    EXPECT_GE(grid.height(), 122 + 1) << "room for the last row's outline";
    // Indices run from 0 to 39 across the 8 x 5 cells, and colorAt answers 0 for -1 and 40, the
    // first index past each end of that range.
    EXPECT_EQ(grid.colorAt(0), 0xFF000000u);
    EXPECT_EQ(grid.colorAt(9), 0xFFFF6500u);
    EXPECT_EQ(grid.colorAt(39), 0xFFFFFFFFu);
    EXPECT_EQ(grid.colorAt(-1), 0u);
    EXPECT_EQ(grid.colorAt(40), 0u);
}

TEST(ColorGrid, ClicksChooseOnceAndSelectClearsWithMinusOne) {
    ColorGrid grid;
    grid.resize(208, 122);
    QSignalSpy spy(&grid, &ColorGrid::selected);
    EXPECT_EQ(grid.chosen(), -1);
    EXPECT_EQ(grid.chosenColor(), 0u);

    // A left click on a cell that is not chosen chooses it and announces its index.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, CentreOf(grid, 9));
    EXPECT_EQ(grid.chosen(), 9);
    EXPECT_EQ(grid.chosenColor(), 0xFFFF6500u);
    // None of the next three clicks announces anything: the chosen cell clicked again, a point
    // between cells, and a button other than the left one, so the spy still holds only 9.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, CentreOf(grid, 9)); // already chosen
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(20, 5));     // a gap
    QTest::mouseClick(&grid, Qt::RightButton, {}, CentreOf(grid, 3));
    EXPECT_EQ(Announced(spy), std::vector<int>{9});

    // select announces only when the choice changes, so the second select(16) adds nothing to the
    // spy.
    grid.select(16);
    grid.select(16);
    EXPECT_EQ(grid.chosenColor(), 0xFFFF0000u);
    grid.select(-1);
    EXPECT_EQ(grid.chosen(), -1);
    EXPECT_EQ(grid.chosenColor(), 0u);
    grid.select(12);
    grid.select(40); // out of range clears like -1
    EXPECT_EQ(grid.chosen(), -1);
    // Of the six select calls only the repeated 16 is silent; -1 and the out-of-range 40 both
    // announce -1.
    EXPECT_EQ(Announced(spy), (std::vector<int>{9, 16, -1, 12, -1}));
}

TEST(ColorGrid, TheChosenAndHoveredCellsAreOutlined) {
    ColorGrid grid;
    grid.resize(208, 122);
    // The grid is shown and exposed so the pointer move reaches it and grab() paints what the
    // screen would show.
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.select(0);
    QTest::mouseMove(&grid, CentreOf(grid, 2));
    EXPECT_EQ(grid.hovered(), 2);
    const QImage shot = grid.grab().toImage();
    const QRect chosen = grid.cellRect(0), hovered = grid.cellRect(2);
    // Outlines lie one pixel past the right edge of each cell's rectangle, and the chosen and
    // hovered cells get different outline colours.
    EXPECT_EQ(shot.pixel(chosen.right() + 1, chosen.center().y()), 0xFFFFA500u);
    EXPECT_EQ(shot.pixel(hovered.right() + 1, hovered.center().y()), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(CentreOf(grid, 2)), 0xFF323200u); // the swatch itself
}

// Every layout the window can give must paint and answer the pointer, including none.
TEST(PickerGrid, EmptyAndNarrowGridsDrawNothingAndIgnoreThePointer) {
    // An ImageGrid with no files has no rows, so heightForWidth gives 0 and layout() has no
    // columns; it must still paint and take a click without choosing anything.
    ImageGrid empty;
    empty.resize(220, 100);
    EXPECT_EQ(empty.heightForWidth(220), 0);
    EXPECT_EQ(empty.layout().columns, 0);
    EXPECT_FALSE(empty.grab().isNull());
    QTest::mouseClick(&empty, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(empty.chosen(), -1);

    // 20 pixels is too narrow for even one column, so cellRect(0) is empty and neither clicks nor
    // moves find a cell.
    ColorGrid narrow;
    narrow.resize(20, 100);
    EXPECT_EQ(narrow.layout().columns, 0);
    EXPECT_TRUE(narrow.cellRect(0).isEmpty());
    EXPECT_FALSE(narrow.grab().isNull());
    QSignalSpy spy(&narrow, &ColorGrid::selected);
    QTest::mouseClick(&narrow, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&narrow, QPoint(6, 6));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(narrow.hovered(), -1);
}

class ImageGridFiles : public testing::Test {
protected:
    // Writes a filled picture under the fixture's folder and returns its path, ready to pass to
    // addFile.
    std::string picture(const std::string& name, int width = 20, int height = 20,
                        Color32 colour = 0xFF3366CC) {
        SavePicture(temp / name, Filled(width, height, colour));
        return temp / name;
    }
    test::TempDir temp;
};

// Extensions match whatever their letter case, but only existing files of the known kinds are
// taken; a folder path and a missing file are refused, as are the text and GIF files whatever
// their contents.
TEST_F(ImageGridFiles, OnlyExistingPicturesOfTheKnownKindsAreTakenInAnyCase) {
    ImageGrid grid;
    struct {
        std::string name;
        bool taken;
    } files[] = {
        {picture("upper.JPG"), true}, {picture("mixed.JpEg"), true}, {picture("plain.png"), true},
        {picture("old.bmp"), true},   {temp / "missing.jpg", false}, {temp.Path(), false},
    };
    test::WriteText(temp / "notes.txt", "not a picture");
    test::WriteText(temp / "anim.gif", "GIF89a");
    EXPECT_FALSE(grid.addFile(temp / "notes.txt"));
    EXPECT_FALSE(grid.addFile(temp / "anim.gif"));
    for (const auto& f : files) EXPECT_EQ(grid.addFile(f.name), f.taken) << f.name;
    // addFile keeps the order of the calls, so the four taken files sit at indices 0 to 3 as they
    // were added.
    ASSERT_EQ(grid.count(), 4);
    EXPECT_EQ(grid.fileName(0), temp / "upper.JPG");
    EXPECT_EQ(grid.fileName(3), temp / "old.bmp");
}

TEST_F(ImageGridFiles, AFolderGivesItsOwnPicturesSortedByName) {
    // addFolder reads only the folder's own entries, so inner/0.jpg is left out, and readme.txt is
    // skipped by its extension.
    picture("b.jpg");
    picture("a.png");
    picture("C.BMP");
    test::WriteText(temp / "readme.txt", "x");
    test::WriteText(temp / "broken.jpg", "not really a JPEG");
    fs::create_directories(temp / "inner");
    picture("inner/0.jpg");

    ImageGrid grid;
    grid.addFolder(temp.Path());
    ASSERT_EQ(grid.count(), 4);
    // The order goes by plain character code, so upper-case C.BMP comes before a.png.
    EXPECT_EQ(grid.fileName(0), temp / "C.BMP");
    EXPECT_EQ(grid.fileName(1), temp / "a.png");
    EXPECT_EQ(grid.fileName(2), temp / "b.jpg");
    EXPECT_EQ(grid.fileName(3), temp / "broken.jpg"); // listed, drawn empty
    // Painting with a listed picture that fails to decode must still give an image.
    grid.resize(220, grid.heightForWidth(220));
    EXPECT_FALSE(grid.grab().isNull());

    // A missing folder adds nothing and keeps the four pictures already listed.
    grid.addFolder(temp / "nowhere");
    EXPECT_EQ(grid.count(), 4);
}

// A wide picture is fitted by its width and centred, leaving the cell's top and bottom
// empty.
TEST_F(ImageGridFiles, PicturesAreFittedIntoTheirCellsAndCentred) {
    ImageGrid grid;
    // The wide picture is fitted by width, so it fills the cell across but not top to bottom; the
    // tall one is fitted by height and centred sideways, so a point 8 pixels in from the cell's
    // left edge falls in the empty margin.
    ASSERT_TRUE(grid.addFile(picture("wide.png", 80, 40, 0xFFFF0000)));
    ASSERT_TRUE(grid.addFile(picture("tall.png", 10, 40, 0xFF00FF00)));
    grid.resize(220, grid.heightForWidth(220));
    const QImage shot = grid.grab().toImage();

    const QRect wide = grid.cellRect(0);
    EXPECT_EQ(shot.pixel(wide.center()), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(wide.left() + 2, wide.center().y()), 0xFFFF0000u);
    EXPECT_NE(shot.pixel(wide.center().x(), wide.top() + 4), 0xFFFF0000u);
    EXPECT_NE(shot.pixel(wide.center().x(), wide.bottom() - 4), 0xFFFF0000u);

    const QRect tall = grid.cellRect(1);
    EXPECT_EQ(shot.pixel(tall.center().x(), tall.top() + 2), 0xFF00FF00u);
    EXPECT_NE(shot.pixel(tall.left() + 8, tall.center().y()), 0xFF00FF00u);
}

TEST_F(ImageGridFiles, ChoosingAndClearingFollowTheColourGrid) {
    ImageGrid grid;
    grid.addFile(picture("a.png"));
    grid.addFile(picture("b.png"));
    grid.resize(220, grid.heightForWidth(220));
    QSignalSpy spy(&grid, &ImageGrid::selected);
    // The second click on the chosen cell announces nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, CentreOf(grid, 1));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, CentreOf(grid, 1));
    EXPECT_EQ(grid.chosen(), 1);
    grid.select(-1);
    // 2 lies past the last of the two pictures; the spy expects it to announce -1 even though
    // nothing was chosen after select(-1).
    grid.select(2);
    EXPECT_EQ(grid.chosen(), -1);
    EXPECT_EQ(Announced(spy), (std::vector<int>{1, -1, -1}));
}

} // namespace
} // namespace ornell
