/*
 * Tests CaptureWindow offscreen on a known 640 x 480 picture. It covers selecting by drag or by
 * clicking a window, and moving and resizing the selection within the screen. It also covers where
 * the toolbar goes and what save, copy, edit, escape and right-click do. Capture wraps a window
 * with one window rectangle at 100,80 by default, or none with kNoWindows, and gives mouse
 * helpers. Saving goes through setAskSaveName, so no dialog opens.
 */
#include "capturewindow/CaptureWindow.h"
#include "KnownPicture.h"
#include "TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ornell::capture {
namespace {

const QSize kScreen(640, 480);
const std::vector<QRect> kNoWindows;

QImage Screen() {
    return test::KnownPicture(kScreen.width(), kScreen.height())
        .convertToFormat(QImage::Format_ARGB32);
}

// The capture window on a known screen with one window on it, shown offscreen.
struct Capture {
    explicit Capture(std::vector<QRect> windows = {QRect(100, 80, 200, 150)})
        : window(ScreenGrab{Screen(), std::move(windows), QRect(QPoint(0, 0), kScreen)}) {
        window.show();
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    }
    void hover(QPoint at) { QTest::mouseMove(&window, at); }
    void click(QPoint at) {
        hover(at);
        QTest::mouseClick(&window, Qt::LeftButton, {}, at);
    }
    CaptureWindow window;
};

TEST(CaptureWindowTest, DragSelectsTheRegionUndimmedWithToolbarUnderIt) {
    Capture capture(kNoWindows);
    // A drag to (251, 141) selects 200 x 100, because the selection ends two pixels before the
    // release point in each direction. The toolbar y of 142 is 2 px below the selection's lower
    // edge at 140.
    capture.drag({50, 40}, {251, 141});
    EXPECT_EQ(capture.window.selection(), QRect(50, 40, 200, 100));
    EXPECT_EQ(capture.window.region(), Screen().copy(50, 40, 200, 100));
    EXPECT_TRUE(capture.window.toolbar()->isVisible());
    EXPECT_EQ(capture.window.toolbar()->pos(), QPoint(2, 142));
}

TEST(CaptureWindowTest, ClickPicksTheWindowUnderTheCursorKeptInsideTheScreen) {
    const std::vector<QRect> windows = {QRect(100, 80, 200, 150), QRect(-20, -20, 700, 600)};
    const std::pair<QPoint, QRect> cases[] = {
        {{150, 100}, QRect(100, 80, 200, 150)},
        {{10, 400}, QRect(3, 3, 634, 474)},
    };
    for (const auto& [cursor, picked] : cases) {
        Capture capture(windows);
        capture.click(cursor);
        EXPECT_EQ(capture.window.selection(), picked);
        EXPECT_TRUE(capture.window.toolbar()->isVisible());
    }
}

TEST(CaptureWindowTest, SmallDragAwayFromWindowsStaysSmallWithoutToolbar) {
    Capture capture;
    capture.drag({400, 300}, {406, 320});
    // 406 - 400 - 1 = 5 and 320 - 300 - 1 = 19. A selection this small shows no toolbar, and the
    // default window at 100,80 is not picked.
    EXPECT_EQ(capture.window.selection(), QRect(400, 300, 5, 19));
    EXPECT_FALSE(capture.window.toolbar()->isVisible());
    EXPECT_EQ(capture.window.region(), Screen().copy(400, 300, 5, 19));
}

TEST(CaptureWindowTest, SelectionNearTheBottomPutsTheToolbarAtTheTop) {
    Capture capture(kNoWindows);
    capture.drag({300, 380}, {501, 471});
    // The selection 300,380 200 x 90 ends at y 469, leaving no room below in 480 rows, so the
    // toolbar is placed at (70, 2).
    EXPECT_EQ(capture.window.toolbar()->pos(), QPoint(70, 2));
}

TEST(CaptureWindowTest, MovingPastTheRightEdgeStopsFlush) {
    Capture capture(kNoWindows);
    capture.drag({50, 40}, {251, 141});
    QTest::mousePress(&capture.window, Qt::LeftButton, {}, {100, 60});
    QTest::mouseMove(&capture.window, {600, 70});
    QTest::mouseRelease(&capture.window, Qt::LeftButton, {}, {600, 70});
    // Moving by (500, 10) from the grab point would put the left edge at 550. It is held at 440,
    // so the 200-wide selection ends flush at 640, and the top goes from 40 to 50.
    EXPECT_EQ(capture.window.selection(), QRect(440, 50, 200, 100));
    EXPECT_EQ(capture.window.region(), Screen().copy(440, 50, 200, 100));
}

TEST(CaptureWindowTest, RightHandleResizesAndStopsAtTheScreenEdge) {
    Capture capture(kNoWindows);
    capture.drag({50, 40}, {251, 141});
    const QPoint rightHandle(250, 90);
    // The press at (250, 90) is on the right edge's handle. Moving to 639 widens the selection to
    // 639 - 50 = 589, and the move to -100 would make it narrower than allowed.
    QTest::mousePress(&capture.window, Qt::LeftButton, {}, rightHandle);
    QTest::mouseMove(&capture.window, {639, 90});
    QTest::mouseMove(&capture.window, {-100, 90});
    QTest::mouseRelease(&capture.window, Qt::LeftButton, {}, {-100, 90});
    // Too narrow a selection is refused: the last step taken stays.
    EXPECT_EQ(capture.window.selection(), QRect(50, 40, 589, 100));
}

struct SaveCase {
    const char* chosen;
    CaptureFileType type;
    const char* written;
};

// A name without an extension gets the chosen type's extension, and a name that has one keeps it.
// Only PNG is compared pixel by pixel, since JPEG is lossy.
TEST(CaptureWindowTest, SaveAddsTheTypesExtensionWritesTheRegionAndCloses) {
    const SaveCase cases[] = {
        {"shot", CaptureFileType::Png, "shot.png"},
        {"shot.jpg", CaptureFileType::Jpeg, "shot.jpg"},
    };
    for (const SaveCase& c : cases) {
        const ornell::test::TempDir dir;
        const QString folder = QString::fromStdString(dir.Path());
        Capture capture(kNoWindows);
        QString proposed;
        capture.window.setAskSaveName([&](const QString&, const QString& name) {
            proposed = name;
            return std::optional(SaveChoice{folder + '/' + c.chosen, c.type});
        });
        capture.drag({50, 40}, {251, 141});
        QTest::keyClick(&capture.window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(proposed.startsWith("Quorvel")) << proposed.toStdString();
        const QImage written(folder + '/' + c.written);
        ASSERT_FALSE(written.isNull()) << c.written;
        EXPECT_EQ(written.size(), QSize(200, 100));
        if (c.type == CaptureFileType::Png) {
            EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
                      Screen().copy(50, 40, 200, 100));
        }
        // Saving accepts the dialog and hides it.
        EXPECT_EQ(capture.window.result(), QDialog::Accepted);
        EXPECT_FALSE(capture.window.isVisible());
    }
}

TEST(CaptureWindowTest, SaveWithoutSelectionWritesTheWholeScreenUndimmed) {
    const ornell::test::TempDir dir;
    const QString path = QString::fromStdString(dir.Path()) + "/screen.png";
    Capture capture;
    capture.window.setAskSaveName(
        [&](const QString&, const QString&) { return std::optional(SaveChoice{path}); });
    QTest::keyClick(&capture.window, Qt::Key_S, Qt::ControlModifier);
    // Capture's default window is never clicked, so there is no selection and the file equals the
    // plain picture.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32), Screen());
}

TEST(CaptureWindowTest, CancelledSaveKeepsTheWindowOpen) {
    Capture capture;
    // Returning nullopt from the callback is a cancelled save.
    capture.window.setAskSaveName([](const QString&, const QString&) { return std::nullopt; });
    capture.drag({50, 40}, {251, 141});
    capture.window.save();
    EXPECT_TRUE(capture.window.isVisible());
}

TEST(CaptureWindowTest, CopyPutsTheRegionOnTheClipboardAndStaysOpen) {
    Capture capture(kNoWindows);
    capture.drag({50, 40}, {251, 141});
    // Unlike save and edit, copy leaves the window visible.
    QTest::keyClick(&capture.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
              Screen().copy(50, 40, 200, 100));
    EXPECT_TRUE(capture.window.isVisible());
}

TEST(CaptureWindowTest, EditHandsTheRegionToTheEditorAndCloses) {
    Capture capture(kNoWindows);
    auto* edit = capture.window.toolbar()->findChild<QToolButton*>("editButton");
    ASSERT_NE(edit, nullptr);
    capture.drag({50, 40}, {251, 141});
    EXPECT_FALSE(edit->isVisible()) << "no editor to hand to";
    QImage handed;
    capture.window.setHandToEditor([&](const QImage& region) { handed = region; });
    // Setting the callback shows the edit button at once, even though the selection was made
    // before it.
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(handed, Screen().copy(50, 40, 200, 100));
    EXPECT_EQ(capture.window.result(), QDialog::Accepted);
    EXPECT_FALSE(capture.window.isVisible());
}

TEST(CaptureWindowTest, EscapeAndRightClickLeave) {
    Capture escaped;
    QTest::keyClick(&escaped.window, Qt::Key_Escape);
    EXPECT_FALSE(escaped.window.isVisible());
    EXPECT_EQ(escaped.window.result(), QDialog::Rejected);

    Capture rightClicked;
    // A right click anywhere also closes the window.
    QTest::mouseClick(&rightClicked.window, Qt::RightButton, {}, {10, 10});
    EXPECT_FALSE(rightClicked.window.isVisible());
}

} // namespace
} // namespace ornell::capture
