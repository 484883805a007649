/*
 * Blocking network checks for the calling thread: httpGet fetches an address into memory, and
 * canConnect tries a TCP connection. Each runs a nested QEventLoop that ends on completion, error,
 * timeout or a stop signal polled every 100 ms. Requests skip every cache and use the system's
 * proxy settings, which are switched on once per process.
 */
#include "shell/HttpGet.h"

#include "common/Log.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <mutex>

namespace ornell {

namespace {

// How often a waiting request looks at the stop signal.
constexpr int kStopPollMs = 100;
// Qt ends a transfer that makes no progress for a minute.
constexpr int kTransferTimeoutMs = 60'000;
// A TCP connection attempt is given up after five seconds.
constexpr int kConnectTimeoutMs = 5'000;
// The largest answer kept; an update notice is a few hundred bytes.
constexpr qint64 kMaxAnswerBytes = 16 << 20;

void useSystemProxies() {
    static std::once_flag once;
    // call_once sets this only once, even when several threads send requests at the same time.
    std::call_once(once, [] { QNetworkProxyFactory::setUseSystemConfiguration(true); });
}

// Runs `loop` until it quits or `stop` is raised; true when stopped.
bool runUntilDoneOrStopped(QEventLoop& loop, const StopSignal& stop) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Exit code 1 marks a stop, apart from 0 for a finished reply and 2 for a failed
        // connection.
        if (stop.raised()) loop.exit(1);
    });
    poll.start(kStopPollMs);
    return loop.exec() == 1;
}

} // namespace

QNetworkRequest freshRequest(const QUrl& address, const QString& userAgent) {
    useSystemProxies();
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // These headers ask proxies and servers not to serve a cached copy, and the attributes keep
    // Qt's own cache out both ways.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(kTransferTimeoutMs);
    return request;
}

bool httpGet(const QString& address, const QString& userAgent, QByteArray& answer,
             const StopSignal& stop) {
    // The answer is cleared first, so a failure never leaves old content in it.
    answer.clear();
    QNetworkAccessManager manager;
    const QNetworkRequest request = freshRequest(QUrl(address), userAgent);

    // The reply belongs to the manager and goes with it.
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    bool tooLarge = false;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        answer += reply->readAll();
        // More than 16 MiB aborts the reply; the abort then finishes it, which ends the loop.
        if (answer.size() > kMaxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] { loop.exit(0); });
    const bool stopped = runUntilDoneOrStopped(loop, stop);
    // A stopped request is aborted here, and its error is not logged.
    if (stopped) reply->abort();
    // Bytes that arrived after the last readyRead are collected, unless the size limit already
    // ended the transfer.
    if (!tooLarge && reply->isOpen()) answer += reply->readAll();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = !stopped && !tooLarge && reply->error() == QNetworkReply::NoError;
    // The log line gives the HTTP status when there is one, otherwise Qt's error number.
    if (!stopped && !ok) {
        LogLine("OpenURL Error:" +
                std::to_string(status ? status : static_cast<int>(reply->error())) + " " +
                (tooLarge ? std::string("answer too large") : reply->errorString().toStdString()));
    }
    if (!ok) answer.clear();
    // An empty answer counts as failure, even with status 200.
    return ok && !answer.isEmpty();
}

bool canConnect(const QString& host, const StopSignal& stop) {
    QTcpSocket socket;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { loop.exit(0); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] { loop.exit(2); });
    QTimer::singleShot(kConnectTimeoutMs, &loop, [&] { loop.exit(2); });
    const QUrl address(QStringLiteral("//") + host);
    // The host text is read as a URL authority, so "host:8080" gives port 8080, and a host without
    // a port gets 80.
    socket.connectToHost(address.host(), static_cast<quint16>(address.port(80)));
    const bool stopped = runUntilDoneOrStopped(loop, stop);
    // Timeouts and errors end the loop with 2 and leave the socket unconnected, so only a real
    // connection that was not stopped counts.
    const bool connected = !stopped && socket.state() == QAbstractSocket::ConnectedState;
    // The socket is aborted in every case, since only reachability is wanted.
    socket.abort();
    return connected;
}

} // namespace ornell
