// The desktop portal's screenshot, against a portal of the test's own on a private session
// bus.
#include "capture/PortalScreenshot.h"
#include "KnownPicture.h"
#include "TempDir.h"
#include "capture/CaptureError.h"

#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace ornell::capture {
namespace {

// The stub portal, on the bus until destroyed.
class StubPortal {
public:
    // Waits until the stub writes a whole line, then counts it ready only if that line is exactly
    // "ready". The stub prints that after it has claimed its bus name.
    explicit StubPortal(const QStringList& args) {
        process_.start(PORTAL_STUB, args);
        // waitForReadyRead returns false after 10 s with no data or once the process has ended,
        // which ends the loop. canReadLine keeps the loop waiting while only part of a line has
        // arrived.
        while (process_.waitForReadyRead(10000) && !process_.canReadLine()) {}
        ready_ = process_.readLine().trimmed() == "ready";
    }
    // Waits for the stub to exit so its bus name is released. Otherwise the next stub's
    // registerService fails and it never prints "ready".
    ~StubPortal() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool Ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

// Runs PortalScreenshot and gives the CaptureError message, or "no error" if a picture came back.
// Other exception types pass through to the test.
std::string Refusal(int timeoutMs = 10000) {
    try {
        PortalScreenshot(timeoutMs);
    } catch (const CaptureError& e) {
        return e.what();
    }
    return "no error";
}

TEST(PortalScreenshotTest, TheAnsweredPictureComesBack) {
    const ornell::test::TempDir dir;
    const QString path = QString::fromStdString(dir.Path()) + "/screen.png";
    const QImage known = test::KnownPicture(320, 200);
    ASSERT_TRUE(known.save(path));
    const StubPortal portal({"picture", path});
    ASSERT_TRUE(portal.Ready());
    // The read-back picture is converted to the known picture's format before the two are
    // compared.
    EXPECT_EQ(PortalScreenshot(10000).convertToFormat(QImage::Format_RGB32), known);
}

TEST(PortalScreenshotTest, RefusalsAreToldWithTheirReason) {
    {
        const StubPortal portal({"cancel"});
        ASSERT_TRUE(portal.Ready());
        // The streamed Refusal() after << runs only when the expectation fails, so the portal is
        // asked a second time only to print a failing message.
        EXPECT_NE(Refusal().find("cancelled"), std::string::npos) << Refusal();
    }
    {
        const StubPortal portal({"picture", "/nonexistent/screen.png"});
        ASSERT_TRUE(portal.Ready());
        EXPECT_NE(Refusal().find("cannot be read"), std::string::npos) << Refusal();
    }
    // Both scoped stubs have been destroyed by now, so no portal is on the bus for this call.
    EXPECT_NE(Refusal().find("the desktop portal gave no screenshot"), std::string::npos)
        << Refusal();
}

} // namespace
} // namespace ornell::capture

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Set before QGuiApplication is built, so the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
