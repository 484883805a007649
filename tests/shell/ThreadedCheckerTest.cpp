/*
 * Tests the background checker that sends a usage report and fetches the update file. It covers
 * the report text and its Base64 address, and how network settings come from the environment.
 * Round timing runs on the test thread with a fake clock and a scripted fetch function. Threaded
 * runs against TestHttpServer check the requests, the saved update file, window notifications, log
 * lines, and how fast stop() returns.
 */
#include "shell/ThreadedChecker.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "shell/NetworkSettings.h"
#include "shell/Settings.h"
#include "shell/UsageReport.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "TestHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::LogCapture;
using test::TempDir;
using test::TestHttpServer;

bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// Milliseconds: usageReportText turns 86,400,999 ms into uptime=86400, dropping the fraction.
constexpr std::int64_t kSecond = 1000, kHour = 3600 * kSecond;

TEST(UsageReport, TextAndAddress) {
    const std::string text = usageReportText("?\?\?\?>", 86'400'999, 0x0804, 20);
    EXPECT_EQ(text,
              "uid=?\?\?\?>&uptime=86400&nation=2052&lang=2052&sys=20&version=OrnellPhoto1.7");
    // Base64 as RFC 4648 has it; "+", "/" and "=" are not escaped.
    EXPECT_EQ(usageReportAddress("http://stat.example.org/", text).toStdString(),
              "http://stat.example.org/phpnew/stat/index.php?info="
              "dWlkPT8/Pz8+JnVwdGltZT04NjQwMCZuYXRpb249MjA1MiZsYW5nPTIwNTImc3lzPTIwJnZlcnNpb249"
              "T3JuZWxsUGhvdG8xLjc=");
}

TEST(NetworkSettings, UnsetGivesTheDefaultsAndEmptySwitchesOff) {
    // The test environment sets all three variables to empty, so every address comes back empty.
    const NetworkSettings inTests = networkSettingsFromEnvironment();
    EXPECT_EQ(inTests.reportServer + inTests.updateAddress + inTests.connectivityHost, "")
        << "tests run with every server switched off";
    const char* variables[] = {"ORNELL_REPORT_SERVER", "ORNELL_UPDATE_URL",
                               "ORNELL_CONNECTIVITY_HOST"};
    // Unset variables give the built-in defaults, and a set one replaces its default. The loop
    // below puts all three back to empty, the state the other tests expect.
    for (const char* variable : variables) unsetenv(variable);
    const NetworkSettings defaults = networkSettingsFromEnvironment();
    setenv("ORNELL_UPDATE_URL", "http://127.0.0.1:9/QuorvelCare.ini", 1);
    const NetworkSettings chosen = networkSettingsFromEnvironment();
    for (const char* variable : variables) setenv(variable, "", 1);
    EXPECT_EQ(defaults.reportServer, kDefaultReportServer);
    EXPECT_EQ(defaults.updateAddress, kDefaultUpdateAddress);
    EXPECT_EQ(defaults.connectivityHost, kDefaultConnectivityHost);
    EXPECT_EQ(chosen.updateAddress, "http://127.0.0.1:9/QuorvelCare.ini");
}

// A clock that lets a second pass at once.
class FakeClock final : public CheckerClock {
public:
    explicit FakeClock(std::int64_t uptime)
        : m_now(uptime) {}
    std::int64_t tickCount() override { return m_now; }
    // Waiting advances the clock by exactly one second and returns at once, so hours of checker
    // time pass instantly.
    void waitOneSecond(const StopSignal&) override { m_now += kSecond; }

private:
    std::int64_t m_now;
};

struct Call {
    bool isReport;
    std::int64_t time;
};

// Runs the checker's work on this thread against a scripted network: each update check
// succeeds or fails as `updates` says; the run ends after the last one.
std::vector<Call> runScripted(std::int64_t uptime, std::vector<bool> updates) {
    FakeClock clock(uptime);
    std::vector<Call> calls;
    // The fetch lambda must stop the checker, but the checker is built with that lambda, so the
    // pointer is filled in after construction.
    ThreadedChecker* self = nullptr;
    CheckerSetup setup;
    setup.reportServer = "http://stat.example.org";
    setup.updateAddress = "http://www.example.org/QuorvelCare.ini";
    ThreadedChecker checker(
        setup, clock, [&](const QString& address, const QString&, QByteArray& answer) {
            const bool isReport = address.contains("/phpnew/stat/index.php?info=");
            calls.push_back({isReport, clock.tickCount()});
            // Reports always fail here, so only the scripted update results steer the timing.
            if (isReport) return false;
            const bool ok = updates.front();
            updates.erase(updates.begin());
            // The run stops after the last scripted update, which is what lets execute() return.
            if (updates.empty()) self->stop();
            if (ok) answer = "[Update]";
            return ok;
        });
    self = &checker;
    // execute() runs the checker's loop on this thread, unlike start().
    checker.execute();
    return calls;
}

TEST(ThreadedChecker, FirstRequestsWaitForTwoMinutesOfUptime) {
    // With 60 s of uptime, the first report waits until uptime reaches 120 s, and the update check
    // follows in the same round.
    const auto calls = runScripted(60 * kSecond, {false});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].isReport);
    EXPECT_FALSE(calls[1].isReport);
    EXPECT_EQ(calls[0].time, 120 * kSecond);

    const auto late = runScripted(5 * kHour, {false});
    EXPECT_EQ(late.at(0).time, 5 * kHour) << "a system up for hours reports at once";
}

TEST(ThreadedChecker, WaitsAnHourAfterAFailureAndTwelveAfterASuccess) {
    const std::int64_t start = 5 * kHour;
    // Starting at 5 h, the report goes out at 0. The update fails, so the next round is 1 h later;
    // it fails again, giving 2 h. It then succeeds, so the next round is at 2 + 12 = 14 h, where
    // the last update ends the run. Four rounds of two calls make eight.
    const auto calls = runScripted(start, {false, false, true, false});
    std::vector<std::int64_t> reports;
    for (const Call& call : calls)
        if (call.isReport) reports.push_back(call.time - start);
    EXPECT_EQ(reports, (std::vector<std::int64_t>{0, kHour, 2 * kHour, 14 * kHour}));
    EXPECT_EQ(calls.size(), 8u) << "a report and an update check each round";
}

TEST(ThreadedChecker, NothingHappensWithBothAddressesSwitchedOff) {
    FakeClock clock(5 * kHour);
    int calls = 0;
    ThreadedChecker checker(
        CheckerSetup{}, clock,
        [&](const QString&, const QString&, QByteArray&) { return ++calls, false; });
    checker.execute();
    EXPECT_EQ(calls, 0);
}

// Counts the update notifications the checker posts.
class Window : public QObject {
public:
    int notifications = 0;

protected:
    // The checker posts events of this type to notifyWindow. They are delivered here only when the
    // test thread runs its event loop.
    void customEvent(QEvent* event) override {
        if (event->type() == ThreadedChecker::kUpdateNotification) ++notifications;
    }
};

// The settings file of this test's user, holding `id`.
class StoredSettings {
public:
    // Writes a zeroed block holding `id` under a temporary XDG_CONFIG_HOME, so the checker's uid
    // comes from this file.
    explicit StoredSettings(const std::string& id) {
        Bytes stored(kSettingsBlockSize, 0);
        std::copy(id.begin(), id.end(), stored.begin() + kUniqueIdOffset);
        std::filesystem::create_directories(m_config / "QuorvelOrnellPhoto");
        WriteFileAtomically(m_config / "QuorvelOrnellPhoto/Information", stored);
        setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
    }
    // Unsets the variable rather than restoring any earlier value.
    ~StoredSettings() { unsetenv("XDG_CONFIG_HOME"); }

private:
    TempDir m_config;
};

CheckerSetup setupFor(const TestHttpServer& server, QObject* window) {
    CheckerSetup setup;
    setup.userAgent = "?\?\?\?>Quorvel Ornell Photo v2.5";
    setup.reportServer = server.address();
    setup.updateAddress = server.address() + "/QuorvelCare.ini";
    setup.notifyWindow = window;
    // A zero start delay, so the threaded runs send their requests within the tests' waits.
    setup.startDelay = 0;
    return setup;
}

TEST(ThreadedChecker, ReportAndUpdateAsTheServerReceivesThem) {
    const StoredSettings settings("?\?\?\?>");
    TestHttpServer server;
    server.answer("/phpnew/stat/index.php", "OK\r\nthanks");
    server.answer("/QuorvelCare.ini", "[Update]\r\nVersion=2.6\r\n");
    Window window;
    LogCapture log;
    CheckerSetup setup = setupFor(server, &window);
    // The connectivity check goes to the test server itself, so it succeeds and no "failed to
    // connect" line may appear.
    setup.connectivityHost = server.address().mid(7); // "127.0.0.1:port"
    ThreadedChecker checker(setup);
    checker.start();
    // qWaitFor runs events, so the server answers and the posted notification is delivered while
    // waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.notifications == 1; }, 20000));
    checker.stop();

    ASSERT_EQ(server.requests().size(), 2u);
    const auto& report = server.requests()[0];
    EXPECT_EQ(report.method, "GET");
    const QByteArray prefix = "/phpnew/stat/index.php?info=";
    // The encoded id starts with "/" and "+" characters, and this prefix shows they reach the
    // server unescaped.
    ASSERT_TRUE(report.target.startsWith(prefix + "dWlkPT8/Pz8+JnVwdGlt")) << report.target.data();
    const QByteArray encoded = report.target.mid(prefix.size());
    EXPECT_TRUE(matches(encoded, "[A-Za-z0-9+/]+={0,2}"));
    const QString text = QString::fromLatin1(QByteArray::fromBase64(encoded));
    EXPECT_TRUE(matches(text, "uid=\\?\\?\\?\\?>&uptime=[0-9]+&nation=[0-9]+&lang=[0-9]+&sys=20&"
                              "version=OrnellPhoto1\\.7"))
        << text.toStdString();
    const auto& update = server.requests()[1];
    EXPECT_EQ(update.target, "/QuorvelCare.ini");
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.headers.value("user-agent"), "?\?\?\?>Quorvel Ornell Photo v2.5");
        EXPECT_EQ(request.headers.value("cache-control"), "no-cache");
    }

    // The fetched update file lands in the temporary folder under a numbered .update name. It is
    // removed below so nothing is left behind.
    const QString file = ThreadedChecker::lastUpdateFile();
    EXPECT_TRUE(file.startsWith(QString::fromStdString(TemporaryFolder())));
    EXPECT_TRUE(matches(file.section('/', -1), "[0-9]+\\.update"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[Update]\r\nVersion=2.6\r\n");
    written.remove();
    const auto lines = log.lines();
    // The report's answer "OK\r\nthanks" appears in the log with the CR and LF each shown as a
    // space.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OK  thanks"), lines.end())
        << "the report's answer goes to the log";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "failed to connect to internet"), 0);
}

TEST(ThreadedChecker, FailedRequestsAreLoggedAndNothingIsAnnounced) {
    const StoredSettings settings("0123456789abcdef0123456789abcdef");
    TestHttpServer server; // answers 404 to everything
    Window window;
    LogCapture log;
    CheckerSetup setup = setupFor(server, &window);
    // A port nobody listens on any more: the check fails, the requests go out anyway.
    quint16 closedPort = 0;
    {
        // The listener closes when it leaves this block, freeing the port it was given.
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost);
        closedPort = gone.serverPort();
    }
    setup.connectivityHost = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    ThreadedChecker checker(setup);
    checker.start();
    // The test waits on the request count, not on a notification, because no notification should
    // come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 20000));
    // A short pause gives a wrong notification time to be posted before the stop, so its absence
    // means something.
    QTest::qWait(200);
    checker.stop();
    // Delivers any posted events still queued, so a late notification would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.notifications, 0);
    const auto lines = log.lines();
    // Each 404 answer, one for the report and one for the update check, logs one line starting
    // with "OpenURL Error:404".
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.rfind("OpenURL Error:404", 0) == 0; }),
              2);
}

TEST(ThreadedChecker, StopsWithinASecondWhileARequestHangs) {
    const StoredSettings settings("0123456789abcdef0123456789abcdef");
    TestHttpServer server;
    // The report request gets no answer, so the checker is blocked in it when stop() is called.
    server.hangOn("/phpnew/stat/index.php");
    ThreadedChecker checker(setupFor(server, nullptr));
    checker.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 20000));
    QElapsedTimer timer;
    timer.start();
    // stop() must return only after the thread has ended, as isFinished() right after it shows.
    checker.stop();
    EXPECT_TRUE(checker.isFinished());
    EXPECT_LT(timer.elapsed(), 3000) << "about a second, with room for a slow machine";
    // The update check would follow the report, so a second request would mean the checker went on
    // after the stop.
    EXPECT_EQ(server.requests().size(), 1u) << "no update check after the stop";
}

} // namespace
} // namespace ornell
