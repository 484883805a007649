/*
 * Tests the pattern page's frame, canvas and background settings windows, and the helper that
 * places such a window under its button. The fixture shows a collage window over a fresh data
 * folder. Most tests compare page().picture() before and after an action; pictureWithColour gives
 * a reference picture by setting the background colour directly. click() asserts the cell has a
 * laid-out rectangle before clicking its centre.
 */
#include "TempDir.h"

#include "collagewindows/CollageWindow.h"
#include "collagewindows/ColorGrid.h"
#include "collagewindows/ColorPickerImage.h"
#include "collagewindows/FrameWindow.h"
#include "collagewindows/ImageGrid.h"
#include "collagewindows/PatternBackgroundSettings.h"
#include "collagewindows/PatternCanvasSettings.h"
#include "collagewindows/PatternPage.h"
#include "raster/ImageIO.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;

class PatternSettingsTest : public testing::Test {
protected:
    // The window is shown so that button clicks open visible settings windows and isVisible checks
    // hold.
    PatternSettingsTest() { window.show(); }

    PatternPage& page() { return window.patternPage(); }
    const PatternCollage& collage() { return page().collage(); }
    void click(PickerGrid& grid, int index) {
        // An empty cell rectangle means the grid has no layout yet, so the click would land on
        // nothing useful.
        ASSERT_FALSE(grid.cellRect(index).isEmpty()) << "the grid is not laid out";
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(index).center());
    }
    // What the collage shows with this background colour, set directly.
    Bitmap32 pictureWithColour(Color32 colour) {
        // This changes the page's background as a side effect, so tests call it only after their
        // own checks of the grid state.
        page().setBackColor(colour);
        return page().picture();
    }

    test::TempDir temp;
    // The trailing slash lets paths such as data + "GUI/..." join straight onto it.
    const std::string data = temp / "data/";
    CollageWindow window{nullptr, data};
};

// A frame keeps the canvas near its size, so the picture a frame gives depends on the frame
// before. Applying the frame that is already there changes nothing, which tells which one
// it is.
TEST_F(PatternSettingsTest, OpeningTheFrameWindowTheFirstTimeAppliesFrameOneAgain) {
    // Frame 10 is applied first so that whatever the frame window applies when it opens can be
    // told apart.
    ASSERT_TRUE(window.applyBuiltinFrame(10));
    const Bitmap32 withFrameTen = page().picture();

    page().framesButton().click();
    FrameWindow& frames = page().frameWindow();
    EXPECT_TRUE(frames.isVisible());
    // Opening copies the frame icons into the data folder. Grid cell i stands for built-in frame i
    // + 1.
    EXPECT_EQ(frames.frames().count(), 11);
    EXPECT_TRUE(fs::exists(data + "GUI/Frame Icons/001.jpg"));
    EXPECT_EQ(frames.frames().chosen(), 0);
    EXPECT_EQ(frames.message(), "");
    const Bitmap32 reopened = page().picture();
    EXPECT_NE(reopened, withFrameTen);
    ASSERT_TRUE(window.applyBuiltinFrame(1));
    EXPECT_EQ(page().picture(), reopened) << "frame 1 was the frame already";

    // Opened again, it keeps its choice and applies nothing.
    ASSERT_TRUE(window.applyBuiltinFrame(10));
    const Bitmap32 tenAgain = page().picture();
    // Closing and reopening gives back the same window object and applies nothing. Clicking the
    // already chosen cell applies nothing either.
    frames.close();
    page().framesButton().click();
    EXPECT_EQ(&page().frameWindow(), &frames);
    EXPECT_EQ(page().picture(), tenAgain);
    click(frames.frames(), 0);
    EXPECT_EQ(page().picture(), tenAgain) << "the chosen icon again does nothing";

    // Cell 4 applies built-in frame 5, which the last check confirms.
    click(frames.frames(), 4);
    EXPECT_EQ(frames.frames().chosen(), 4);
    const Bitmap32 withFrameFive = page().picture();
    EXPECT_NE(withFrameFive, tenAgain);
    ASSERT_TRUE(window.applyBuiltinFrame(5));
    EXPECT_EQ(page().picture(), withFrameFive) << "frame 5 was the frame already";
}

TEST_F(PatternSettingsTest, AFrameThatCannotBeReadOrFittedIsToldAndTheFrameStays) {
    const Bitmap32 before = page().picture();
    // Removing one piece of frame 1 makes the apply on first opening fail. The message names the
    // frame and the picture stays.
    fs::remove(data + "Frames/Frame1 TopLeft.png");
    page().framesButton().click();
    FrameWindow& frames = page().frameWindow();
    EXPECT_NE(frames.message().indexOf("Frame 1 cannot be read"), -1)
        << "what the first choice met is shown when the window opens";
    EXPECT_EQ(page().picture(), before);

    fs::remove(data + "Frames/Frame3 Top.png");
    // applyFrame takes a grid index, so index 2 is reported as Frame 3.
    EXPECT_FALSE(frames.applyFrame(2));
    EXPECT_NE(frames.message().indexOf("Frame 3 cannot be read"), -1)
        << frames.message().toStdString();
    EXPECT_EQ(page().picture(), before);

    // A corner lower than its edge piece does not fit.
    Bitmap32 corner(10, 10), edge(20, 30);
    corner.Clear(0xFF000000);
    edge.Clear(0xFF000000);
    SavePNG(BuiltinFramePiece(data, 4, "TopLeft"), corner);
    SavePNG(BuiltinFramePiece(data, 4, "Top"), edge);
    EXPECT_FALSE(frames.applyFrame(3));
    EXPECT_NE(frames.message().indexOf("cannot be used"), -1) << frames.message().toStdString();
    EXPECT_EQ(page().picture(), before);
}

TEST_F(PatternSettingsTest, TypedCanvasSidesAreAppliedAsTheCollageRoundsThem) {
    page().canvasButton().click();
    PatternCanvasSettings& settings = page().canvasSettings();
    ASSERT_TRUE(settings.isVisible());
    EXPECT_FALSE(settings.isModal());
    const int height = collage().CanvasHeight();
    EXPECT_EQ(settings.widthEdit().text().toInt(), collage().CanvasWidth());
    EXPECT_EQ(settings.heightEdit().text().toInt(), height);

    // Return applies the typed width, which the collage rounds up by less than 40 pixels. The edit
    // then shows the rounded value, and the height is left alone.
    settings.widthEdit().setText("901");
    QTest::keyClick(&settings.widthEdit(), Qt::Key_Return);
    EXPECT_GE(collage().CanvasWidth(), 901);
    EXPECT_LT(collage().CanvasWidth(), 901 + 40);
    EXPECT_EQ(settings.widthEdit().text().toInt(), collage().CanvasWidth());
    EXPECT_EQ(collage().CanvasHeight(), height);

    settings.heightEdit().setText("650");
    // Emitting editingFinished directly applies the height just as leaving the edit would.
    emit settings.heightEdit().editingFinished(); // as when the edit is left
    EXPECT_GE(collage().CanvasHeight(), 650);
    EXPECT_EQ(settings.heightEdit().text().toInt(), collage().CanvasHeight());
    EXPECT_EQ(settings.message(), "");
}

TEST_F(PatternSettingsTest, BadCanvasSidesRestoreTheEditsAndOnlyTooLargeOnesAreTold) {
    page().canvasButton().click();
    PatternCanvasSettings& settings = page().canvasSettings();
    const int width = collage().CanvasWidth(), height = collage().CanvasHeight();
    // Each case restores both edits and leaves the canvas unchanged. Only 100000 and 2147483648
    // leave a message; the other cases, including the 23-digit number, are restored without one.
    struct {
        const char* typed;
        bool told;
    } cases[] = {
        {"abc", false}, {"", false},      {"-40", false},
        {"0", false},   {"12x", false},   {"99999999999999999999999", false},
        {"1e3", false}, {"100000", true}, {"2147483648", true},
    };
    for (const auto& c : cases) {
        // Closing clears the message, so each case starts with none.
        settings.close(); // forgets what was told
        page().canvasButton().click();
        settings.widthEdit().setText(c.typed);
        QTest::keyClick(&settings.widthEdit(), Qt::Key_Return);
        EXPECT_EQ(collage().CanvasWidth(), width) << c.typed;
        EXPECT_EQ(collage().CanvasHeight(), height) << c.typed;
        EXPECT_EQ(settings.widthEdit().text(), QString::number(width)) << c.typed;
        EXPECT_EQ(settings.message().isEmpty(), !c.told) << c.typed;
    }
}

TEST_F(PatternSettingsTest, ARefusedHeightLeavesTheWholeCanvasAsItWas) {
    const int width = collage().CanvasWidth(), height = collage().CanvasHeight();
    // The width alone would be valid, but the failed height means neither side is applied.
    EXPECT_FALSE(page().setCanvasSize(width + 200, kMaxCollageSide + 1));
    EXPECT_EQ(collage().CanvasWidth(), width);
    EXPECT_EQ(collage().CanvasHeight(), height);
}

TEST_F(PatternSettingsTest, TheBoxesFollowAndSetTheCollage) {
    // The reference is taken before opening. The boxes read the collage when the window opens, so
    // the shadow set beforehand shows as checked.
    PatternCanvasSettings& settings = page().canvasSettings();
    page().setShadow(true);
    page().canvasButton().click();
    EXPECT_TRUE(settings.shadow().isChecked());
    EXPECT_EQ(settings.roundedCorner().isChecked(), collage().RoundedCorner());

    const Bitmap32 before = page().picture();
    settings.roundedCorner().click();
    EXPECT_TRUE(collage().RoundedCorner());
    EXPECT_NE(page().picture(), before);
    settings.shadow().click();
    EXPECT_FALSE(collage().Shadow());
}

// The background window opens on the texture page, index 0, with 12 textures copied into the data
// folder.
TEST_F(PatternSettingsTest, ChoosingATextureThenAColourLeavesNoTextureHighlighted) {
    page().backgroundButton().click();
    PatternBackgroundSettings& settings = page().backgroundSettings();
    EXPECT_TRUE(settings.textureChoice().isChecked());
    EXPECT_EQ(settings.pages().currentIndex(), 0);
    EXPECT_EQ(settings.textures().count(), 12);
    EXPECT_TRUE(fs::exists(data + "Textures/Paper.jpg"));

    const Bitmap32 plain = page().picture();
    click(settings.textures(), 0);
    const Bitmap32 textured = page().picture();
    EXPECT_NE(textured, plain);

    settings.colorChoice().click();
    EXPECT_EQ(settings.pages().currentIndex(), 1);
    // Colour cell 16 draws the same picture as setting 0xFFFF0000 directly, and it clears the
    // texture choice.
    click(settings.colors(), 16);
    EXPECT_EQ(settings.textures().chosen(), -1);
    EXPECT_EQ(settings.colors().chosen(), 16);
    const Bitmap32 red = page().picture();
    EXPECT_EQ(red, pictureWithColour(0xFFFF0000));

    settings.textureChoice().click();
    // Going back to texture 0 clears the colour choice and gives back the earlier textured
    // picture.
    click(settings.textures(), 0);
    EXPECT_EQ(settings.colors().chosen(), -1);
    EXPECT_EQ(page().picture(), textured);
}

TEST_F(PatternSettingsTest, APickedColourClearsWhicheverGridWasChosen) {
    page().backgroundButton().click();
    PatternBackgroundSettings& settings = page().backgroundSettings();
    const QPoint point(0, 44);
    // The colour at (0, 44) is read before clicking. A pick there clears the choice in whichever
    // grid was chosen and matches that colour set directly.
    const Color32 picked = settings.spectrum().colorAt(point);

    click(settings.textures(), 1);
    settings.colorChoice().click();
    QTest::mouseClick(&settings.spectrum(), Qt::LeftButton, {}, point);
    EXPECT_EQ(settings.textures().chosen(), -1);
    const Bitmap32 shown = page().picture();

    click(settings.colors(), 3);
    QTest::mouseClick(&settings.spectrum(), Qt::LeftButton, {}, point);
    EXPECT_EQ(settings.colors().chosen(), -1);
    EXPECT_EQ(shown, pictureWithColour(picked));
}

TEST_F(PatternSettingsTest, TheWindowsCloseWhenLeftOrClosedAndComeBackTheSame) {
    page().canvasButton().click();
    PatternCanvasSettings& settings = page().canvasSettings();
    // Only the canvas window stays on top.
    EXPECT_TRUE(settings.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(page().backgroundSettings().windowFlags() & Qt::WindowStaysOnTopHint);

    // A WindowDeactivate event, as sent when the user leaves the window, hides it. Reopening gives
    // back the same object.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&settings, &deactivate);
    EXPECT_FALSE(settings.isVisible());

    page().canvasButton().click();
    EXPECT_EQ(&page().canvasSettings(), &settings);
    ASSERT_TRUE(settings.isVisible());
    // The close button is found by its object name.
    settings.findChild<QPushButton*>("closeButton")->click();
    EXPECT_FALSE(settings.isVisible());
}

// The window's right edge goes under the anchor and its top at the anchor, then it is pushed
// inside the screen. At x 600 it starts at 600 - 300 = 300. At x 100, -200 becomes 0. At y 750 the
// bottom would reach 950, so the top moves to 800 - 200 = 600. At x 1100 the left edge is held at
// 1000 - 300 = 700.
TEST(SettingsWindowPlacement, RightEdgeUnderTheButtonKeptOnTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize size(300, 200);
    struct {
        const char* what;
        QPoint anchor, expected;
    } cases[] = {
        {"room everywhere", {600, 100}, {300, 100}},
        {"button near the left edge", {100, 100}, {0, 100}},
        {"button near the bottom", {600, 750}, {300, 600}},
        {"button past the right edge", {1100, 100}, {700, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsWindow::placement(c.anchor, size, screen), c.expected) << c.what;
    // A window larger than the screen goes to the screen's top-left corner. On a screen starting
    // at x -1000 and y 50, the anchor (600, 100) still fits as it is.
    EXPECT_EQ(SettingsWindow::placement({600, 100}, QSize(1200, 900), screen), QPoint(0, 0));
    EXPECT_EQ(SettingsWindow::placement({600, 100}, size, QRect(-1000, 50, 2000, 800)),
              QPoint(300, 100));
}

} // namespace
} // namespace ornell
