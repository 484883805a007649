// ornell-photo --capture on a virtual X server, driven with the mouse and keys as a user
// drives it; the clipboard is read back as another program reads it.
#include "KnownPicture.h"
#include "RunProgram.h"
#include "ShownPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ornell::capture {
namespace {

using test::KnownPicture;
using test::ShownPicture;

void Xdotool(const std::vector<std::string>& args) {
    const auto result = ornell::test::RunProgram("/usr/bin/xdotool", args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

QImage ClipboardImage() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

TEST(CaptureProgramTest, DraggedRegionCopiedToTheClipboardThenEscapeLeaves) {
    static int argc = 1;
    static char name[] = "capture_program_tests";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const ShownPicture shown(QRect(40, 30, 200, 120));
    ASSERT_NE(shown.Window(), 0u);
    QProcess program;
    program.start(ORNELL_PHOTO, {"--capture"});
    ASSERT_TRUE(program.waitForStarted());
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Screen Capture$"});
    // From (60, 50) to one past (159, 99): the region 60,50 100 x 50.
    Xdotool({"mousemove", "60", "50", "mousedown", "1", "mousemove", "100", "80", "mousemove",
             "161", "101", "mouseup", "1", "key", "ctrl+c"});
    const QImage expected = KnownPicture(200, 120).copy(20, 20, 100, 50);
    QImage copied;
    for (int attempt = 0; attempt < 50 && copied != expected; ++attempt) {
        QThread::msleep(100);
        copied = ClipboardImage();
    }
    EXPECT_TRUE(copied == expected) << copied.width() << " x " << copied.height();
    EXPECT_EQ(program.state(), QProcess::Running) << "Copy keeps the capture open";
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
} // namespace ornell::capture
