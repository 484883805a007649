// ornell-photo --capture on a virtual X server, driven with the mouse and keys as a user
// drives it; the clipboard is read back as another program reads it.
#include "KnownPicture.h"
#include "RunProgram.h"
#include "ShownPicture.h"
#include "TempDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ornell::capture {
namespace {

using test::KnownPicture;
using test::ShownPicture;

// Runs xdotool and fails the current test with its error output when it exits non-zero. As a void
// helper, the assertion ends only this call.
void Xdotool(const std::vector<std::string>& args) {
    const auto result = ornell::test::RunProgram("/usr/bin/xdotool", args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

// Converted to RGB32 so the clipboard's image is in one fixed format before it is compared.
QImage ClipboardImage() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

// One QGuiApplication for the whole test binary, created on the first call and kept in a static so
// the clipboard can be read. Later calls do nothing.
void StartApplication() {
    static int argc = 1;
    static char name[] = "capture_program_tests";
    static char* argv[] = {name, nullptr};
    static const auto application = std::make_unique<QGuiApplication>(argc, argv);
}

// ornell-photo --capture over the known picture, with the region 60,50 100 x 50 dragged: from
// (60, 50) to one past (159, 99).
class DraggedCapture {
public:
    DraggedCapture() {
        StartApplication();
        EXPECT_NE(shown_.Window(), 0u);
        program_.start(ORNELL_PHOTO, {"--capture"});
        EXPECT_TRUE(program_.waitForStarted());
        // --sync waits until a visible window titled exactly "Screen Capture" exists, so the drag
        // never starts before the capture is up.
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Screen Capture$"});
        // Worked: the picture is shown at 40,30, so screen point 60,50 is picture point 20,20.
        // Ending at 161,101 selects up to 159,99, which is 100 x 50, the part Expected() copies.
        Xdotool({"mousemove", "60", "50", "mousedown", "1", "mousemove", "100", "80", "mousemove",
                 "161", "101", "mouseup", "1"});
    }
    QProcess& program() { return program_; }
    static QImage Expected() { return KnownPicture(200, 120).copy(20, 20, 100, 50); }

private:
    // Declared before program_, so the known picture is on screen before the capture starts and
    // grabs it.
    ShownPicture shown_{QRect(40, 30, 200, 120)};
    QProcess program_;
};

TEST(CaptureProgramTest, DraggedRegionCopiedToTheClipboardThenEscapeLeaves) {
    DraggedCapture capture;
    Xdotool({"key", "ctrl+c"});
    QImage copied;
    // Polls the clipboard up to 50 times every 100 ms, about five seconds, because the copy comes
    // from the other process.
    for (int attempt = 0; attempt < 50 && copied != DraggedCapture::Expected(); ++attempt) {
        QThread::msleep(100);
        copied = ClipboardImage();
    }
    EXPECT_TRUE(copied == DraggedCapture::Expected()) << copied.width() << " x " << copied.height();
    EXPECT_EQ(capture.program().state(), QProcess::Running) << "Copy keeps the capture open";
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(capture.program().waitForFinished(10000));
    EXPECT_EQ(capture.program().exitCode(), 0);
}

TEST(CaptureProgramTest, SavedUnderANameWithoutExtensionAsPng) {
    const ornell::test::TempDir dir;
    DraggedCapture capture;
    Xdotool({"key", "ctrl+s"});
    // The save dialog opens with its name field ready for typing.
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "Save"});
    // ctrl+a replaces the proposed name, and the path is typed without an extension; the saved
    // file is expected with .png added.
    Xdotool({"key", "ctrl+a", "type", dir.Path() + "/shot"});
    Xdotool({"key", "Return"});
    EXPECT_TRUE(capture.program().waitForFinished(10000));
    EXPECT_EQ(capture.program().exitCode(), 0);
    const QImage saved(QString::fromStdString(dir.Path() + "/shot.png"));
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == DraggedCapture::Expected())
        << saved.width() << " x " << saved.height();
}

} // namespace
} // namespace ornell::capture
