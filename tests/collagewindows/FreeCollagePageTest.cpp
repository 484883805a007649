/*
 * Drives the free collage page through its widgets as a user would, then checks the collage model
 * and the page's picture. Input comes from clicks and drags on the view, given in canvas
 * coordinates, from tool buttons and from the background selector. The fixture writes a red 120 x
 * 80 picture and a blue 80 x 120 one in a temporary folder. Canvas points are turned into view
 * points by the view's own canvasToView, so the tests hold at whatever scale the view chooses. A
 * second fixture fills a Backgrounds folder before the page is made, to test listing, paging and
 * choosing backgrounds.
 */
#include "TempDir.h"

#include "collagewindows/BackgroundSelector.h"
#include "collagewindows/FreeCollagePage.h"
#include "collagewindows/FreeCollageView.h"
#include "collagewindows/PickerCells.h"
#include "raster/ImageIO.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace ornell {
namespace {

constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kBlue = 0xFF0000FF;

constexpr FreeTool kAllTools[] = {
    FreeTool::SelectAll,      FreeTool::ClearAll,       FreeTool::Random,
    FreeTool::DeleteSelected, FreeTool::FlipHorizontal, FreeTool::FlipVertical,
    FreeTool::Duplicate,      FreeTool::BringUp,        FreeTool::SetBack,
    FreeTool::Image,          FreeTool::Background,     FreeTool::Canvas,
};

class FreeCollagePageTest : public testing::Test {
protected:
    FreeCollagePageTest() {
        SavePNG(temp / "red.png", Bitmap32(120, 80, kRed));
        SavePNG(temp / "blue.png", Bitmap32(80, 120, kBlue));
        page.resize(1100, 700);
    }

    FreeCollage& collage() { return page.collage(); }
    FreeCollageView& view() { return page.view(); }
    // Converting through the view lets a click land on the given canvas point whatever the view's
    // scale and offset.
    QPoint at(Point canvasPoint) { return view().canvasToView(canvasPoint).toPoint(); }
    void click(Point canvasPoint, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&view(), Qt::LeftButton, modifiers, at(canvasPoint));
    }
    // Collects the tools whose buttons are enabled, so a test compares the whole set at once.
    std::set<FreeTool> enabledTools() {
        std::set<FreeTool> enabled;
        for (FreeTool tool : kAllTools)
            if (page.toolButton(tool).isEnabled()) enabled.insert(tool);
        return enabled;
    }

    test::TempDir temp;
    FreeCollagePage page{temp / "data/"};
};

TEST_F(FreeCollagePageTest, TheCanvasBecomesTheLargestSuggestedSizeWhenFirstShown) {
    // Before the page is shown the canvas is 640 wide; the first show switches it to 1280 x 1024.
    EXPECT_EQ(collage().CanvasWidth(), 640);
    page.show();
    EXPECT_EQ(collage().CanvasWidth(), 1280);
    EXPECT_EQ(collage().CanvasHeight(), 1024);
    EXPECT_EQ(page.picture().Width(), 1280);

    // A size set after that survives hiding and showing again.
    ASSERT_TRUE(collage().SetCanvasSize(300, 200));
    page.hide();
    page.show();
    EXPECT_EQ(collage().CanvasWidth(), 300) << "only the first time";
}

TEST_F(FreeCollagePageTest, TheButtonsFollowThePicturesAndTheSelection) {
    using enum FreeTool;
    // Background and Canvas stay enabled in each state this test reaches, even with no pictures.
    const std::set<FreeTool> always{Background, Canvas};
    const auto with = [&](std::initializer_list<FreeTool> tools) {
        std::set<FreeTool> enabled = always;
        enabled.insert(tools);
        return enabled;
    };
    page.show();
    EXPECT_EQ(enabledTools(), always);

    page.addImages({temp / "red.png", temp / "blue.png"});
    // Tools that need exactly one selected picture. BringUp and SetBack are added apart, because
    // only one of them applies at the top or the bottom of the stack.
    const std::set<FreeTool> single{SelectAll,      ClearAll,     Random,    DeleteSelected,
                                    FlipHorizontal, FlipVertical, Duplicate, Image};
    std::set<FreeTool> lastSelected = with({SetBack});
    lastSelected.insert(single.begin(), single.end());
    EXPECT_EQ(enabledTools(), lastSelected) << "the blue picture, on top, is selected";

    // Sending the top picture back makes SetBack unavailable and BringUp available.
    page.toolButton(SetBack).click();
    std::set<FreeTool> firstSelected = with({BringUp});
    firstSelected.insert(single.begin(), single.end());
    EXPECT_EQ(enabledTools(), firstSelected);

    // A click on empty canvas clears the selection.
    click({1000, 900});
    EXPECT_EQ(enabledTools(), with({SelectAll, ClearAll, Random})) << "nothing selected";

    page.toolButton(SelectAll).click();
    // With a group selected, DeleteSelected is the only tool that joins those needing no
    // selection.
    EXPECT_EQ(enabledTools(), with({SelectAll, ClearAll, Random, DeleteSelected})) << "a group";

    // Point (30, 30) lies on both pictures. With the group marked, a press there keeps both; after
    // deselecting, it selects only the topmost, index 1.
    click({30, 30});
    EXPECT_EQ(collage().SelectedCount(), 2) << "a press on a marked picture keeps the group";
    click({1000, 900});
    click({30, 30});
    EXPECT_EQ(collage().SelectedIndex(), 1) << "the topmost picture";

    page.toolButton(DeleteSelected).click();
    // Deleting the selected picture leaves one.
    EXPECT_EQ(collage().Count(), 1);
    page.toolButton(ClearAll).click();
    EXPECT_EQ(enabledTools(), always);
}

TEST_F(FreeCollagePageTest, DraggingOnTheViewMovesPicturesAndDrawsABand) {
    page.show();
    page.addImages({temp / "red.png"});
    const std::array<Point, 4> before = collage().Image(0).Corners();

    QTest::mousePress(&view(), Qt::LeftButton, {}, at({40, 40}));
    QTest::mouseMove(&view(), at({140, 90}));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, at({140, 90}));
    // The drag of (100, 50) canvas points moves the first corner by exactly that amount, and the
    // moved picture now covers canvas point (150, 100).
    EXPECT_EQ(collage().Image(0).Corners()[0], (Point{before[0].x + 100, before[0].y + 50}));
    EXPECT_EQ(collage().Picture().Pixel(150, 100), kRed);

    // A press on empty canvas starts a band. Dragging up and left still gives a band with left
    // 500, top 400, right 600 and bottom 600.
    QTest::mousePress(&view(), Qt::LeftButton, {}, at({600, 600}));
    QTest::mouseMove(&view(), at({500, 400}));
    ASSERT_TRUE(view().band().has_value());
    EXPECT_EQ(*view().band(), (Rect{500, 400, 600, 600}));
    EXPECT_EQ(view().cursor().shape(), Qt::ArrowCursor);
    // Released at (50, 50), the band spans down to there and touches the moved picture, which
    // becomes selected, and the band is dropped.
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, at({50, 50}));
    EXPECT_FALSE(view().band().has_value());
    EXPECT_EQ(collage().SelectedIndex(), 0) << "the band touched the picture";

    // Ctrl-click toggles the mark off.
    click({150, 100}, Qt::ControlModifier);
    EXPECT_EQ(collage().SelectedCount(), 0);
}

TEST_F(FreeCollagePageTest, TheViewShowsTheCanvasOnACheckerboardInAFrameWithTheSelection) {
    page.show();
    ASSERT_TRUE(collage().SetCanvasSize(200, 100));
    // A fully transparent back image, so the checkerboard shows through the canvas.
    page.change([](FreeCollage& c) { c.SetBackImage(Bitmap32(10, 10, 0x00000000)); });
    page.addImages({temp / "red.png"});
    const QImage shown = view().grab().toImage();
    const QPoint origin = view().canvasRect().topLeft();
    // The alpha is forced to opaque so only the colour channels are compared.
    const auto colourAt = [&](QPoint p) { return shown.pixel(p) | 0xFF000000u; };

    // At half size the canvas is 100 x 50 in the view, in squares of 8.
    EXPECT_EQ(view().canvasRect().size(), QSize(100, 50));
    // With squares of 8 view pixels, x 66 falls in square 8 and x 74 in square 9 of the first row,
    // so they alternate light then dark.
    EXPECT_EQ(colourAt(origin + QPoint(66, 2)), 0xFFFFFFFFu) << "a light square";
    EXPECT_EQ(colourAt(origin + QPoint(74, 2)), 0xFFB0B0B0u) << "the next one, dark";
    // One pixel left of the canvas, and at x 100 just past its right edge, lies the black frame;
    // four pixels out is the grey surround.
    EXPECT_EQ(colourAt(origin + QPoint(-1, 46)), 0xFF000000u) << "the frame";
    EXPECT_EQ(colourAt(origin + QPoint(100, 30)), 0xFF000000u);
    EXPECT_EQ(colourAt(origin + QPoint(-4, 30)), 0xFFC0C0C0u) << "the surround";
    // View point (20, 20) is canvas point (40, 40), inside the red picture.
    EXPECT_EQ(colourAt(origin + QPoint(20, 20)), 0xFFFF0000u) << "the picture at half size";

    // The selected picture: outlined in blue with white handles at its corners.
    const QPoint corner = view().canvasToView(collage().Image(0).Corners()[2]).toPoint();
    // A white handle sits on the corner; 12 view pixels to its left, the outline is strongly blue.
    EXPECT_EQ(colourAt(corner), 0xFFFFFFFFu);
    const QColor edge = shown.pixelColor(corner + QPoint(-12, 0));
    EXPECT_GT(edge.blue(), 200);
    EXPECT_LT(edge.red(), 80);
}

TEST_F(FreeCollagePageTest, AFileThatCannotBeReadIsReportedAndThoseBeforeItStay) {
    QSignalSpy problems(&page, &FreeCollagePage::problem);
    // Loading stops at the missing file: red is added, the problem is reported, and blue after it
    // is never loaded.
    page.addImages({temp / "red.png", temp / "missing.png", temp / "blue.png"});
    EXPECT_EQ(collage().Count(), 1);
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems[0][0].toString().contains("not exists"));
    // The Image tool follows the one loaded picture.
    EXPECT_TRUE(page.toolButton(FreeTool::Image).isEnabled());

    page.useImage(temp / "blue.png");
    EXPECT_EQ(collage().Count(), 2);
    SaveJPEG(temp / "camera.JPG", Bitmap32(64, 48, kRed));
    page.useImage(temp / "camera.JPG");
    // An upper-case JPG extension is accepted.
    EXPECT_EQ(collage().Count(), 3) << "camera files have upper-case extensions";
    page.removeImageFile(temp / "camera.JPG");
    // After camera.JPG is removed, two pictures remain. The replace gives the first the blue file
    // name, so both now name blue.png and one removal takes both, leaving none.
    page.replaceImageFile(temp / "red.png", temp / "blue.png");
    EXPECT_EQ(collage().Image(0).FileName(), temp / "blue.png");
    page.removeImageFile(temp / "blue.png");
    EXPECT_EQ(collage().Count(), 0);
    // None of these calls reports a new problem.
    EXPECT_EQ(problems.count(), 1);
}

// Nine pictures of different greys in mixed letter cases, one broken file, a text file and
// a picture in a subfolder.
void WriteBackgrounds(const std::string& folder) {
    std::filesystem::create_directories(folder + "/sub");
    const char* names[] = {"f.PNG", "a.jpg", "c.JPEG", "b.bmp", "e.png",
                           "d.png", "g.jpg", "h.png",  "i.png"};
    // Each picture is 0x101010 lighter than the one before, starting from 0xFF101010, so every
    // file gets its own grey.
    Color32 colour = 0xFF101010;
    for (const char* name : names) {
        // SavePicture is given each name's own extension, in mixed letter case.
        SavePicture(folder + "/" + name, Bitmap32(90, 60, colour));
        colour += 0x00101010;
    }
    // A picture in a subfolder, a text file and an unreadable .png check which entries the
    // selector lists and how it treats them.
    SavePNG(folder + "/sub/z.png", Bitmap32(4, 4, kRed));
    test::WriteText(folder + "/notes.txt", "not a picture");
    test::WriteText(folder + "/broken.png", "not a picture either");
}

class BackgroundSelectorTest : public testing::Test {
protected:
    void pressCell(int cell) {
        PickerCells& cells = page.backgroundSelector().cells();
        QTest::mouseClick(&cells, Qt::LeftButton, {}, cells.cellRect(cell).center());
    }

    test::TempDir temp;
    std::string folder = temp / "data/Backgrounds";
    // The page reads the folder as it is made.
    bool written = (WriteBackgrounds(folder), true);
    FreeCollagePage page{temp / "data/"};
};

TEST_F(BackgroundSelectorTest, ListsThePicturesOfTheFolderEightToAPage) {
    BackgroundSelector& selector = page.backgroundSelector();
    std::vector<std::string> names;
    for (const std::string& file : selector.files())
        names.push_back(std::filesystem::path(file).filename().string());
    // Sorted without regard to letter case; broken.png is listed, while notes.txt and sub/z.png
    // are not.
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.bmp", "broken.png", "c.JPEG", "d.png",
                                               "e.png", "f.PNG", "g.jpg", "h.png", "i.png"}));
    // Ten files at eight a page give two pages.
    EXPECT_EQ(selector.pageLabel().text(), "1/2");
    // A 90 x 60 picture becomes a 60 x 40 thumbnail, keeping its shape.
    EXPECT_EQ(selector.cells().thumbnail(0).width(), 60);
    EXPECT_EQ(selector.cells().thumbnail(0).height(), 40);
    EXPECT_TRUE(selector.cells().thumbnail(2).isNull()) << "broken.png";

    selector.nextButton().click();
    EXPECT_EQ(selector.pageLabel().text(), "2/2");
    // The second page holds the remaining two.
    EXPECT_EQ(selector.cells().thumbnailCount(), 2);
    selector.nextButton().click();
    // Next on the last page, and previous on the first page, change nothing.
    EXPECT_EQ(selector.pageLabel().text(), "2/2");
    selector.previousButton().click();
    selector.previousButton().click();
    EXPECT_EQ(selector.pageLabel().text(), "1/2");
}

TEST_F(BackgroundSelectorTest, AChosenPictureBecomesTheBackground) {
    BackgroundSelector& selector = page.backgroundSelector();
    // Cell 1 on the first page is b.bmp.
    pressCell(1);
    EXPECT_EQ(selector.chosen(), 1);
    EXPECT_TRUE(page.collage().BackImageShown());
    const Color32 bmp = page.collage().Background().Pixel(5, 5);

    pressCell(2); // broken.png
    EXPECT_EQ(selector.chosen(), 1) << "an unreadable file cannot be chosen";
    EXPECT_EQ(page.collage().Background().Pixel(5, 5), bmp);

    selector.nextButton().click();
    pressCell(0);
    // Cell 0 of the second page is file 8, h.png.
    EXPECT_EQ(selector.chosen(), 8);
    EXPECT_NE(page.collage().Background().Pixel(5, 5), bmp);
    EXPECT_EQ(selector.cells().chosenCell(), 0);
    selector.previousButton().click();
    // chosenCell counts within the page shown, so it is -1 while the chosen file is on another
    // page.
    EXPECT_EQ(selector.cells().chosenCell(), -1) << "not on this page";

    SavePNG(folder + "/j.png", Bitmap32(10, 10, kBlue));
    selector.nextButton().click();
    // Refreshing rereads the folder, now with j.png, drops the choice and returns to the first
    // page.
    selector.refreshButton().click();
    EXPECT_EQ(selector.chosen(), -1);
    EXPECT_EQ(selector.page(), 0);
    EXPECT_EQ(selector.files().size(), 11u);
}

TEST(BackgroundSelectorEmptyTest, AMissingFolderGivesOneEmptyPage) {
    test::TempDir temp;
    // A folder that does not exist still gives one page, and next stays on it.
    BackgroundSelector selector(temp / "nowhere");
    EXPECT_TRUE(selector.files().empty());
    EXPECT_EQ(selector.pageLabel().text(), "1/1");
    selector.nextButton().click();
    EXPECT_EQ(selector.page(), 0);
}

} // namespace
} // namespace ornell
