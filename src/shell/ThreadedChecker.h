#pragma once

#include "shell/StopSignal.h"

#include <QByteArray>
#include <QEvent>
#include <QString>
#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace ornell {

// Time as the checker sees it: the system's clock in the program; tests give their own.
class CheckerClock {
public:
    virtual ~CheckerClock() = default;
    // Milliseconds since the system started.
    virtual std::int64_t tickCount() = 0;
    // Lets one second pass, or less when `stop` is raised meanwhile.
    virtual void waitOneSecond(const StopSignal& stop) = 0;
};
CheckerClock& systemCheckerClock();

// The checker's way to the network: address, user agent → answer; true when the answer
// holds at least one byte.
using HttpFetch =
    std::function<bool(const QString& address, const QString& userAgent, QByteArray& answer)>;

// What the editor window gives the checker before it starts.
struct CheckerSetup {
    QString userAgent;               // empty: the application name
    QString reportServer;            // empty: no usage report
    QString updateAddress;           // empty: no update check
    QString connectivityHost;        // empty: no connectivity check
    QObject* notifyWindow{};         // receives kUpdateNotification after an update
    std::int64_t startDelay{120000}; // no request before the system has been up this long
};

// The background thread of the editor: sends the usage report and fetches the update
// notice, then waits 12 hours (1 hour after a failed update check) and does it again.
// It stops within about a second of Stop(), of its destruction or of the application
// quitting.
class ThreadedChecker : public QThread {
public:
    // Posted to the notify window when a new update file was written.
    static constexpr QEvent::Type kUpdateNotification = static_cast<QEvent::Type>(30105);

    explicit ThreadedChecker(CheckerSetup setup, CheckerClock& clock = systemCheckerClock(),
                             HttpFetch fetch = {});
    ~ThreadedChecker() override;

    // Tells the thread to end and waits for it.
    void stop();

    // The thread's work; returns when told to stop or after an error.
    void execute();

    // The update file written last in this process, or empty.
    static QString lastUpdateFile();

protected:
    void run() override { execute(); }

private:
    bool fetch(const QString& address, QByteArray& answer);
    void sendUsageReport();
    bool checkForUpdate();
    void waitWholeHours(int hours);

    CheckerSetup m_setup;
    CheckerClock& m_clock;
    HttpFetch m_fetch;
    StopSignal m_stop;
};

} // namespace ornell

namespace ornell {

// Starts the checker the way the editor window does: the unique id and the application
// name as user agent, the servers of the settings, `notifyWindow` told of updates. None
// when no server is set or the user has not agreed (NetworkConsent).
std::unique_ptr<ThreadedChecker> startThreadedChecker(QObject* notifyWindow);

} // namespace ornell
