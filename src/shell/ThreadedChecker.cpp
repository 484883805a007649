#include "shell/ThreadedChecker.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "common/TickCount.h"
#include "shell/Application.h"
#include "shell/HttpGet.h"
#include "shell/LocaleIds.h"
#include "shell/NetworkSettings.h"
#include "shell/Settings.h"
#include "shell/UsageReport.h"

#include <QCoreApplication>
#include <mutex>
#include <stdexcept>

namespace ornell {

namespace {

constexpr std::int64_t kHourMs = 3'600'000;

class TSystemCheckerClock final : public TCheckerClock {
public:
    std::int64_t TickCount() override { return ornell::TickCount(); }
    void WaitOneSecond(const TStopSignal& stop) override { stop.WaitFor(std::chrono::seconds(1)); }
};

std::mutex gUpdateFileMutex;
QString gLastUpdateFile;

} // namespace

TCheckerClock& SystemCheckerClock() {
    static TSystemCheckerClock clock;
    return clock;
}

TThreadedChecker::TThreadedChecker(TCheckerSetup setup, TCheckerClock& clock, THttpFetch fetch)
    : FSetup(std::move(setup))
    , FClock(clock)
    , FFetch(std::move(fetch)) {
    if (const QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { FStop.Raise(); });
}

TThreadedChecker::~TThreadedChecker() {
    Stop();
}

void TThreadedChecker::Stop() {
    FStop.Raise();
    wait();
}

QString TThreadedChecker::LastUpdateFile() {
    std::lock_guard lock(gUpdateFileMutex);
    return gLastUpdateFile;
}

void TThreadedChecker::Execute() {
    try {
        if (FSetup.FReportServer.isEmpty() && FSetup.FUpdateAddress.isEmpty()) return;
        while (!FStop.Raised() && FClock.TickCount() < FSetup.FStartDelay)
            FClock.WaitOneSecond(FStop);
        if (FSetup.FUserAgent.isEmpty()) FSetup.FUserAgent = QString::fromUtf8(kApplicationName);
        while (!FStop.Raised()) {
            if (!FSetup.FReportServer.isEmpty()) SendUsageReport();
            // With the update check switched off there is nothing to retry early.
            const bool updated = FSetup.FUpdateAddress.isEmpty() || CheckForUpdate();
            WaitWholeHours(updated ? 12 : 1);
        }
    } catch (const std::exception& e) {
        LogLine(std::string("Checker Error:") + e.what());
    }
}

bool TThreadedChecker::Fetch(const QString& address, QByteArray& answer) {
    if (FFetch) return FFetch(address, FSetup.FUserAgent, answer);
    if (!FSetup.FConnectivityHost.isEmpty() && !CanConnect(FSetup.FConnectivityHost, FStop))
        LogLine("failed to connect to internet");
    return HttpGet(address, FSetup.FUserAgent, answer, FStop);
}

void TThreadedChecker::SendUsageReport() {
    LoadSettings();
    const std::string report =
        UsageReportText(UniqueId(), FClock.TickCount(), SystemDefaultLangId(), kWindowsVersionCode);
    QByteArray answer;
    if (Fetch(UsageReportAddress(FSetup.FReportServer, report), answer))
        LogLine(answer.toStdString());
}

bool TThreadedChecker::CheckForUpdate() {
    QByteArray answer;
    if (!Fetch(FSetup.FUpdateAddress, answer) || answer.isEmpty()) return false;
    const std::string folder = TemporaryFolder();
    if (folder.empty()) throw std::runtime_error("no temporary folder for the update file");
    const std::string path = folder + std::to_string(FClock.TickCount()) + ".update";
    WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(answer.constData()),
                               static_cast<std::size_t>(answer.size())});
    {
        std::lock_guard lock(gUpdateFileMutex);
        gLastUpdateFile = QString::fromStdString(path);
    }
    if (FSetup.FNotifyWindow)
        QCoreApplication::postEvent(FSetup.FNotifyWindow, new QEvent(kUpdateNotification));
    return true;
}

// Waits until `hours` whole hours have passed, looking every second whether to stop.
void TThreadedChecker::WaitWholeHours(int hours) {
    const std::int64_t start = FClock.TickCount();
    while (!FStop.Raised() && (FClock.TickCount() - start) / kHourMs < hours)
        FClock.WaitOneSecond(FStop);
}

} // namespace ornell

namespace ornell {

std::unique_ptr<TThreadedChecker> StartThreadedChecker(QObject* notifyWindow) {
    const TNetworkSettings servers = NetworkSettingsFromEnvironment();
    TCheckerSetup setup;
    setup.FUserAgent = QString::fromStdString(UniqueId()) + QString::fromUtf8(kApplicationName);
    setup.FReportServer = QString::fromStdString(servers.ReportServer);
    setup.FUpdateAddress = QString::fromStdString(servers.UpdateAddress);
    setup.FConnectivityHost = QString::fromStdString(servers.ConnectivityHost);
    setup.FNotifyWindow = notifyWindow;
    auto checker = std::make_unique<TThreadedChecker>(std::move(setup));
    checker->start();
    return checker;
}

} // namespace ornell
