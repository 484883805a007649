/*
 * Runs a background check that, after a start-up delay, repeatedly sends a usage report and
 * fetches an update file, then tells a window when a new file is saved. The loop in execute()
 * waits 12 hours after a successful or disabled update check and 1 hour after a failed one. The
 * clock and HTTP fetch are injectable so tests can drive time and answers. m_stop, raised by
 * stop(), the destructor or the application's aboutToQuit, cuts every wait short. The newest
 * update file path is shared across threads under gUpdateFileMutex.
 */
#include "shell/ThreadedChecker.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "common/TickCount.h"
#include "shell/Application.h"
#include "shell/HttpGet.h"
#include "shell/LocaleIds.h"
#include "shell/NetworkConsent.h"
#include "shell/NetworkSettings.h"
#include "shell/Settings.h"
#include "shell/UsageReport.h"

#include <QCoreApplication>
#include <mutex>
#include <stdexcept>

namespace ornell {

namespace {

constexpr std::int64_t kHourMs = 3'600'000;

class SystemClock final : public CheckerClock {
public:
    std::int64_t tickCount() override { return ornell::TickCount(); }
    // Returns early as soon as the stop signal is raised, so stopping never takes a whole second.
    void waitOneSecond(const StopSignal& stop) override { stop.waitFor(std::chrono::seconds(1)); }
};

std::mutex gUpdateFileMutex;
// Written by the checker thread and read from other threads through lastUpdateFile().
QString gLastUpdateFile;

} // namespace

CheckerClock& systemCheckerClock() {
    static SystemClock clock;
    return clock;
}

ThreadedChecker::ThreadedChecker(CheckerSetup setup, CheckerClock& clock, HttpFetch fetch)
    : m_setup(std::move(setup))
    , m_clock(clock)
    , m_fetch(std::move(fetch)) {
    // Without an application object, only stop() or the destructor end the loop.
    if (const QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_stop.raise(); });
}

ThreadedChecker::~ThreadedChecker() {
    // Stopping and waiting here keeps the thread from using members that are being destroyed.
    stop();
}

void ThreadedChecker::stop() {
    m_stop.raise();
    wait();
}

QString ThreadedChecker::lastUpdateFile() {
    std::lock_guard lock(gUpdateFileMutex);
    return gLastUpdateFile;
}

void ThreadedChecker::execute() {
    try {
        if (m_setup.reportServer.isEmpty() && m_setup.updateAddress.isEmpty()) return;
        // startDelay is compared with the clock's absolute tick count, not with the time since
        // this thread began.
        while (!m_stop.raised() && m_clock.tickCount() < m_setup.startDelay)
            m_clock.waitOneSecond(m_stop);
        if (m_setup.userAgent.isEmpty()) m_setup.userAgent = QString::fromUtf8(kApplicationName);
        while (!m_stop.raised()) {
            if (!m_setup.reportServer.isEmpty()) sendUsageReport();
            // With the update check switched off there is nothing to retry early.
            const bool updated = m_setup.updateAddress.isEmpty() || checkForUpdate();
            waitWholeHours(updated ? 12 : 1);
        }
    } catch (const std::exception& e) {
        LogLine(std::string("Checker Error:") + e.what());
    }
}

bool ThreadedChecker::fetch(const QString& address, QByteArray& answer) {
    // An injected fetch skips the connectivity probe. Without one, a failed probe is only logged
    // and httpGet is still tried.
    if (m_fetch) return m_fetch(address, m_setup.userAgent, answer);
    if (!m_setup.connectivityHost.isEmpty() && !canConnect(m_setup.connectivityHost, m_stop))
        LogLine("failed to connect to internet");
    return httpGet(address, m_setup.userAgent, answer, m_stop);
}

void ThreadedChecker::sendUsageReport() {
    // Reloads the block so the report carries the id now stored for this user.
    loadSettings();
    const std::string report = usageReportText(uniqueId(), m_clock.tickCount(),
                                               systemDefaultLangId(), kWindowsVersionCode);
    QByteArray answer;
    if (fetch(usageReportAddress(m_setup.reportServer, report), answer))
        LogLine(answer.toStdString());
}

bool ThreadedChecker::checkForUpdate() {
    QByteArray answer;
    // An empty answer counts as a failure, so the next try comes after 1 hour.
    if (!fetch(m_setup.updateAddress, answer) || answer.isEmpty()) return false;
    const std::string folder = TemporaryFolder();
    if (folder.empty()) throw std::runtime_error("no temporary folder for the update file");
    // The file name comes from the tick count; tick 7,200,000 gives "7200000.update" in the
    // temporary folder.
    const std::string path = folder + std::to_string(m_clock.tickCount()) + ".update";
    WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(answer.constData()),
                               static_cast<std::size_t>(answer.size())});
    {
        std::lock_guard lock(gUpdateFileMutex);
        gLastUpdateFile = QString::fromStdString(path);
    }
    if (m_setup.notifyWindow)
        QCoreApplication::postEvent(m_setup.notifyWindow, new QEvent(kUpdateNotification));
    return true;
}

// Waits until `hours` whole hours have passed, looking every second whether to stop.
void ThreadedChecker::waitWholeHours(int hours) {
    const std::int64_t start = m_clock.tickCount();
    // Integer division counts only whole hours. With hours 1, an elapsed time of 3,599,999 ms
    // divides to 0 and keeps waiting.
    while (!m_stop.raised() && (m_clock.tickCount() - start) / kHourMs < hours)
        m_clock.waitOneSecond(m_stop);
}

} // namespace ornell

namespace ornell {

std::unique_ptr<ThreadedChecker> startThreadedChecker(QObject* notifyWindow) {
    // Returns null without network consent. The id is empty unless loadSettings() has filled the
    // block beforehand.
    if (!networkUseAllowed()) return nullptr;
    const NetworkSettings servers = networkSettingsFromEnvironment();
    CheckerSetup setup;
    setup.userAgent = QString::fromStdString(uniqueId()) + QString::fromUtf8(kApplicationName);
    setup.reportServer = QString::fromStdString(servers.reportServer);
    setup.updateAddress = QString::fromStdString(servers.updateAddress);
    setup.connectivityHost = QString::fromStdString(servers.connectivityHost);
    setup.notifyWindow = notifyWindow;
    auto checker = std::make_unique<ThreadedChecker>(std::move(setup));
    checker->start();
    return checker;
}

} // namespace ornell
