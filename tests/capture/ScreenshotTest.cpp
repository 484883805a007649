// Screenshots of a virtual X server on which another X client shows a known picture.
#include "KnownPicture.h"
#include "RunProgram.h"
#include "ShownPicture.h"
#include "TempDir.h"
#include "capture/ScreenGrab.h"
#include "capture/SelectionGeometry.h"

#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <cstring>
#include <memory>

namespace ornell::capture {
namespace {

using test::KnownPicture;
using test::ShownPicture;

// Creates one QGuiApplication on the first call and reuses it after that. argc and argv are static
// because QGuiApplication keeps references to them for as long as it lives.
void StartApplication() {
    static int argc = 1;
    static char name[] = "screenshot_tests";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<QGuiApplication>(argc, argv);
}

// The server draws the other client's window a moment after it says it has painted: a few
// tries, each after the one before failed.
template <typename Take> QImage SettledShot(const QImage& expected, Take take) {
    QImage shot;
    // Tries up to 50 times, 100 ms apart, so about 5 s in all. If no shot ever matches, the last
    // one is returned, so the caller's comparison reports the failure.
    for (int attempt = 0; attempt < 50; ++attempt) {
        shot = take();
        if (shot == expected) break;
        QThread::msleep(100);
    }
    return shot;
}

// Converted to RGB32, the format KnownPicture makes, so the comparison is made in one format.
QImage ReadBack(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TEST(ScreenshotTest, CommandLineGivesTheShownPicturePixelForPixel) {
    // The window covers x 40–239 and y 30–149. The second region starts 20 pixels right and 20
    // down from the window's corner, so it expects copy(20, 20, 50, 40) of the picture.
    const ShownPicture shown(QRect(40, 30, 200, 120));
    ASSERT_NE(shown.Window(), 0u);
    const ornell::test::TempDir dir;
    const std::string out = dir.Path() + "/shot.png";
    struct Case {
        const char* region;
        QImage expected;
    };
    const Case cases[] = {
        {"40,30,200,120", KnownPicture(200, 120)},
        {"60,50,50,40", KnownPicture(200, 120).copy(20, 20, 50, 40)},
    };
    for (const Case& c : cases) {
        // Each try runs the command line again, and the exit code is checked on every try.
        const QImage shot = SettledShot(c.expected, [&] {
            const auto result =
                ornell::test::RunProgram(ORNELL_CLI, {"capture", out, "--region", c.region});
            EXPECT_EQ(result.exitCode, 0) << result.err;
            return ReadBack(out);
        });
        EXPECT_TRUE(shot == c.expected) << c.region;
    }
}

TEST(ScreenshotTest, CommandLineWrongUseIsRefusedBeforeAnyScreenshot) {
    const ornell::test::TempDir dir;
    const std::string out = dir.Path() + "/shot.png";
    struct Case {
        std::vector<std::string> args;
        const char* told;
    };
    // The screen is 1280 x 800, so a region at x 1200 that is 100 wide would end at 1300, past the
    // right edge.
    const Case cases[] = {
        {{"capture", out, "--region", "1200,10,100,10"}, "not inside the 1280 x 800 screen"},
        {{"capture", out, "--region", "1,2,3"}, "four numbers"},
        {{"capture", out, "--region", "1,2,3,4,5"}, "four numbers"},
        {{"capture", out, "--region", "1,2,0,4"}, "--region size"},
        {{"capture", dir.Path() + "/shot.gif"}, ".gif"},
        {{"capture"}, "usage: ornell capture"},
    };
    for (const Case& c : cases) {
        const auto result = ornell::test::RunProgram(ORNELL_CLI, c.args);
        // Exit code 2 marks wrong use, unlike the 1 that the no-display test expects.
        EXPECT_EQ(result.exitCode, 2) << c.told;
        EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
    }
}

// The environment of the programs this test starts, changed for one scope.
class DisplayVariable {
public:
    // Keeps the current DISPLAY and then sets it, or removes it when given null. The destructor
    // writes the kept value back.
    explicit DisplayVariable(const char* value)
        : saved_(qgetenv("DISPLAY")) {
        if (value)
            qputenv("DISPLAY", value);
        else
            qunsetenv("DISPLAY");
    }
    ~DisplayVariable() { qputenv("DISPLAY", saved_); }

private:
    QByteArray saved_;
};

TEST(ScreenshotTest, CommandLineWithoutADisplaySaysSoAndWritesNothing) {
    const ornell::test::TempDir dir;
    const std::string out = dir.Path() + "/shot.png";
    struct Case {
        const char* display;
        const char* told;
    };
    for (const Case& c : {Case{nullptr, "DISPLAY is not set"},
                          Case{":9973", "cannot reach the X display ':9973'"}}) {
        // Scoped to one case, so DISPLAY is put back before the next case runs.
        const DisplayVariable display(c.display);
        const auto result = ornell::test::RunProgram(ORNELL_CLI, {"capture", out});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
        // The output file must not exist after a failed connection.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
    }
}

// Two windows of other clients, the second opened over the first.
const QRect kBackPlace(100, 100, 300, 200);
// The front window spans x 200–299 and y 150–249, all inside the back window's x 100–399 and y
// 100–299.
const QRect kFrontPlace(200, 150, 100, 100);
struct TwoWindows {
    // Members are built in declaration order, so back opens first and front is opened over it.
    TwoWindows() { StartApplication(); }
    const ShownPicture back{kBackPlace};
    const ShownPicture front{kFrontPlace};
};

TEST(ScreenshotTest, GrabListsTheWindowsTopmostFirst) {
    const TwoWindows shown;
    const QImage expected = KnownPicture(100, 100);
    ScreenGrab grab;
    // Only the front window's area is compared, because front shows KnownPicture(100, 100) from
    // its own corner.
    SettledShot(expected, [&] {
        grab = GrabScreen();
        return grab.picture.copy(kFrontPlace).convertToFormat(QImage::Format_RGB32);
    });
    EXPECT_EQ(grab.picture.size(), QSize(1280, 800));
    EXPECT_EQ(grab.windows, (std::vector<QRect>{kFrontPlace, kBackPlace}));
    // (250, 200) lies in both windows and picks front, the first in the list. (110, 110) lies only
    // in back.
    EXPECT_EQ(WindowUnderCursor(grab.windows, {250, 200}, grab.picture.size()), kFrontPlace);
    EXPECT_EQ(WindowUnderCursor(grab.windows, {110, 110}, grab.picture.size()), kBackPlace);
}

// A window manager's stacking list and frame extents, written as a window manager does.
class WindowManagerProperties {
public:
    // Opens its own connection to the display named by DISPLAY and uses the root window of the
    // first screen.
    WindowManagerProperties()
        : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    // Removes the stacking list so later grabs don't see it, and flushes before disconnecting so
    // the delete request is sent.
    ~WindowManagerProperties() {
        xcb_delete_property(connection_, root_, Atom("_NET_CLIENT_LIST_STACKING"));
        xcb_flush(connection_);
        xcb_disconnect(connection_);
    }
    // The list is written bottom-first, in 32-bit items, with one item per window.
    void SetStacking(const std::vector<uint32_t>& bottomFirst) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_,
                            Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 32,
                            bottomFirst.size(), bottomFirst.data());
        xcb_flush(connection_);
    }
    // The four values are in the order left, right, top, bottom.
    void SetFrame(uint32_t window, std::array<uint32_t, 4> leftRightTopBottom) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, 4, leftRightTopBottom.data());
        xcb_flush(connection_);
    }

private:
    // Interns the atom, creating it if it does not exist yet (only_if_exists is 0). The reply is
    // freed with free.
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, strlen(name), name), nullptr);
        const xcb_atom_t atom = reply->atom;
        free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
};

TEST(ScreenshotTest, WindowManagersStackingListAndFramesAreUsed) {
    const TwoWindows shown;
    WindowManagerProperties manager;
    // The manager has raised the back window; it draws a title bar 20 pixels high on it.
    manager.SetStacking({shown.front.Window(), shown.back.Window()});
    manager.SetFrame(shown.back.Window(), {2, 3, 20, 4});
    const ScreenGrab grab = GrabScreen();
    // Back's frame grows its place of (100, 100, 300, 200) by 2 left, 3 right, 20 top and 4
    // bottom: x 98, y 80, width 305, height 224. Back now comes before front, as the list says it
    // is on top.
    EXPECT_EQ(grab.windows, (std::vector<QRect>{QRect(98, 80, 305, 224), kFrontPlace}));
}

} // namespace
} // namespace ornell::capture
