/*
 * Tests how the program starts: which main window and title each mode gets, and which unique id
 * goes into the user agent and into the usage report. For the ids, the built program runs against
 * a local HTTP server. runUntilReport does the shared work: it stores the user's agreement in a
 * temporary settings file and points the report server at the test server. It then waits out the
 * two-minute start delay plus a margin, kills the program and takes the ids from the first
 * request.
 */
#include "app/StartUp.h"

#include "collagewindows/CollageWindow.h"
#include "common/Files.h"
#include "common/TickCount.h"
#include "editor/EditorWindow.h"
#include "shell/Application.h"
#include "shell/Settings.h"

#include "TempDir.h"
#include "TestHttpServer.h"

#include <QProcess>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::TempDir;
using test::TestHttpServer;

TEST(StartUp, EachModeGetsItsWindowAndTitle) {
    // The windows unpack their built-in content and keep the user's choices in folders of
    // this test, not the user's.
    const TempDir data, settings;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.Path()));
    qputenv("ORNELL_SETTINGS_DIR", QByteArray::fromStdString(settings.Path()));
    struct Case {
        bool photoJoin;
        const char* caption;
        const char* applicationTitle;
        QSize minimum;
    };
    // Both modes run in one process, so the second case passes only if creating the collage window
    // changes the application title the first case set.
    for (const Case& c :
         {Case{false, "Quorvel Ornell Photo v2.5", "Quorvel Ornell Photo v2.5", {800, 580}},
          Case{true, "Quorvel Photo Collage", "Quorvel Photo Collage", {896, 475}}}) {
        const auto window = createMainWindow(c.photoJoin);
        EXPECT_EQ(dynamic_cast<CollageWindow*>(window.get()) != nullptr, c.photoJoin);
        EXPECT_EQ(dynamic_cast<EditorWindow*>(window.get()) != nullptr, !c.photoJoin);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(applicationTitle(), c.applicationTitle);
        EXPECT_EQ(window->minimumSize(), c.minimum);
        EXPECT_GE(window->width(), c.minimum.width());
    }
}

// What one start of the program sent: the id in its user agent and the id in its report.
struct Start {
    std::string agentId, reportId;
    QByteArray log;
};

// Starts ornell-photo with `arguments` for a user whose config folder is `config` and who
// agreed to the usage report, waits for its usage report and ends it.
Start runUntilReport(const std::string& config, const QStringList& arguments) {
    const TempDir settings;
    // Written before the program starts, so the program finds the agreement already stored when it
    // reads its settings.
    QSettings(QString::fromStdString(settings / "Ornell Photo.conf"), QSettings::IniFormat)
        .setValue("Network/SendStatisticsAndCheckForUpdates", true);
    TestHttpServer server;
    server.answer("/phpnew/stat/index.php", "OK");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
    environment.insert("ORNELL_SETTINGS_DIR", QString::fromStdString(settings.Path()));
    environment.insert("ORNELL_REPORT_SERVER", server.address());
    // The update and connectivity addresses are left empty because the first request the server
    // records is read as the report.
    environment.insert("ORNELL_UPDATE_URL", "");
    environment.insert("ORNELL_CONNECTIVITY_HOST", "");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(ORNELL_PHOTO, arguments);
    // No report goes out before the system has been up two minutes.
    const int wait = static_cast<int>(std::max<std::int64_t>(0, 120'000 - TickCount())) + 30'000;
    const bool reported = QTest::qWaitFor([&] { return !server.requests().empty(); }, wait);
    // The program is killed once a request arrives, and its standard error is still read
    // afterwards for the log.
    program.kill();
    program.waitForFinished();
    Start start;
    start.log = program.readAllStandardError();
    EXPECT_TRUE(reported) << start.log.toStdString();
    if (!reported) return start;
    const auto& request = server.requests().front();
    const std::string agent = request.headers.value("user-agent").toStdString();
    const std::string suffix = "Quorvel Ornell Photo v2.5";
    // The user agent is the 32-character id followed directly by the application title, with no
    // separator.
    EXPECT_EQ(agent.size(), 32 + suffix.size());
    EXPECT_EQ(agent.substr(32), suffix);
    start.agentId = agent.substr(0, 32);
    const QByteArray text =
        QByteArray::fromBase64(request.target.mid(request.target.indexOf('=') + 1));
    start.reportId = text.mid(4, text.indexOf('&') - 4).toStdString();
    return start;
}

TEST(StartUp, WithoutStoredSettingsEveryStartHasItsOwnId) {
    TempDir config;
    const Start first = runUntilReport(config.Path(), {});
    const Start second = runUntilReport(config.Path(), {"PhotoJoin"});
    EXPECT_NE(first.agentId, second.agentId);
    // With no stored settings block, each read of the settings makes a fresh id, so even within
    // one start the user agent and the report disagree.
    EXPECT_NE(first.agentId, first.reportId) << "the report reloads the settings";
    EXPECT_EQ(first.reportId.size(), 32u);
}

TEST(StartUp, StoredSettingsGiveTheStoredIdEveryTime) {
    TempDir config;
    const std::string id = "00112233445566778899aabbccddeeff";
    // A full settings block of filler bytes, with the id at its offset and a zero byte after it.
    // It is written under XDG_CONFIG_HOME where the program reads it.
    Bytes stored(kSettingsBlockSize, 0x5A);
    std::copy(id.begin(), id.end(), stored.begin() + kUniqueIdOffset);
    stored[kUniqueIdOffset + kUniqueIdLength] = 0;
    std::filesystem::create_directories(config / "QuorvelOrnellPhoto");
    WriteFileAtomically(config / "QuorvelOrnellPhoto/Information", stored);
    for (int start = 0; start < 2; ++start) {
        const Start run = runUntilReport(config.Path(), {});
        EXPECT_EQ(run.agentId, id);
        EXPECT_EQ(run.reportId, id);
    }
}

TEST(StartUp, ParametersAreLogged) {
    TempDir config;
    const Start run = runUntilReport(config.Path(), {"picture.jpg", "--x"});
    const QList<QByteArray> lines = run.log.split('\n');
    // The log has "Param Count:" with the number of arguments after the program path, then the
    // program path and each argument on a line of its own.
    const qsizetype count = lines.indexOf("Param Count:2");
    ASSERT_GE(count, 0) << run.log.toStdString();
    ASSERT_GT(lines.size(), count + 3);
    EXPECT_TRUE(lines[count + 1].endsWith("ornell-photo"));
    EXPECT_EQ(lines[count + 2], "picture.jpg");
    EXPECT_EQ(lines[count + 3], "--x");
}

TEST(StartUp, TheCollageSendsNoReport) {
    TempDir config;
    TestHttpServer server;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path()));
    environment.insert("ORNELL_REPORT_SERVER", server.address());
    environment.insert("ORNELL_UPDATE_URL", server.address() + "/QuorvelCare.ini");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(ORNELL_PHOTO, {"/photojoin"});
    ASSERT_TRUE(program.waitForStarted());
    // Waits out the rest of the start delay plus 3 s. The check that the program still runs makes
    // sure the empty request list does not come from an early exit.
    QTest::qWait(3000 + static_cast<int>(std::max<std::int64_t>(0, 120'000 - TickCount())));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace ornell
