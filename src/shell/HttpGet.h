#pragma once

#include "shell/StopSignal.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

namespace ornell {

// A GET of `address` as every request of the program is made: sending `userAgent`, asking
// for a fresh copy (no cache read or written), through the system's proxy settings, and
// given up after a minute without progress.
QNetworkRequest freshRequest(const QUrl& address, const QString& userAgent);

// Fetches `address` with an HTTP GET, sending `userAgent` and asking for a fresh copy
// (no cache), through the system's proxy settings. Answers true when the answer has at
// least one byte; failures are logged ("OpenURL Error:" and the status or the network
// error code). Gives up when `stop` is raised or after a minute without progress. Runs in
// any thread; it spins its own event loop.
bool httpGet(const QString& address, const QString& userAgent, QByteArray& answer,
             const StopSignal& stop);

// True when a TCP connection to `host` ("name" for port 80, or "name:port") can be opened
// within a few seconds.
bool canConnect(const QString& host, const StopSignal& stop);

} // namespace ornell
