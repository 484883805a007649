/*
 * Takes a desktop screenshot through the desktop portal over the session D-Bus and returns it as
 * an ARGB32 image. It subscribes to the portal's Response signal on a per-call request path before
 * it calls Screenshot, then runs a local event loop until a PortalRequest receives the answer or
 * the timeout ends. The answer's response code and "uri" result decide between throwing
 * CaptureError and loading the local file the portal wrote.
 */
#include "capture/PortalScreenshot.h"

#include "capture/CaptureError.h"
#include "capture/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace ornell::capture {

namespace {

const char* const kPortalService = "org.freedesktop.portal.Desktop";
const char* const kPortalPath = "/org/freedesktop/portal/desktop";

// Each request gets its own token, so answers to an earlier one are not taken for this one.
QString NextToken() {
    // The counter is atomic and never reset, so each call in the process gets a different token,
    // even from different threads.
    static std::atomic<int> counter{0};
    return QStringLiteral("ornell%1").arg(++counter);
}

// Where the portal will answer: the request path is made of our bus name and the token, and
// is listened to before the call, so a fast answer is not missed.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // The unique bus name starts with ':' and has dots, which an object path cannot hold, so
    // ":1.42" becomes "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace('.', '_');
    return QStringLiteral("%1/request/%2/%3").arg(kPortalPath, sender, token);
}

// Turns portal texts into the std::string that CaptureError messages are built from.
std::string Text(const QString& text) {
    return text.toStdString();
}

} // namespace

QImage PortalScreenshot(int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) throw CaptureError("no D-Bus session bus for the desktop portal");
    const QString token = NextToken();
    // The request object receives the Response signal and must outlive the event loop below, so it
    // lives on this stack frame for the whole call.
    PortalRequest request;
    // The signal is subscribed before the method call, so an answer that arrives while bus.call is
    // still blocking is not lost.
    if (!bus.connect(QString(), RequestPath(bus, token),
                     QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                     &request, SLOT(answer(uint, QVariantMap))))
        throw CaptureError("cannot listen for the desktop portal's answer");

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("Screenshot"));
    // An empty parent window identifier, then options: handle_token makes the portal use the
    // request path subscribed to above, and interactive false asks it for the whole desktop with
    // no dialog.
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    // A valid reply only means the request was accepted; the picture comes later in the Response
    // signal.
    const QDBusReply<QDBusObjectPath> reply = bus.call(call);
    if (!reply.isValid())
        throw CaptureError("the desktop portal gave no screenshot: " +
                           Text(reply.error().message()));

    QEventLoop loop;
    // Both the answer and the timer stop the loop, and both are tied to the loop object, so
    // neither can reach the loop after it is gone.
    QObject::connect(&request, &PortalRequest::answered, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // The answer may already have come in during bus.call, in which case no waiting is needed.
    if (!request.hasAnswered()) loop.exec();
    if (!request.hasAnswered()) throw CaptureError("the desktop portal did not answer in time");
    // Code 0 is success and 1 is treated as a cancel; every other code is reported as a failure.
    if (request.response() != 0)
        throw CaptureError(request.response() == 1
                               ? "the desktop portal's screenshot was cancelled"
                               : "the desktop portal could not take the screenshot");
    const QUrl uri(request.results().value(QStringLiteral("uri")).toString());
    QImage picture(uri.toLocalFile());
    // Only a file: URI gives a path QImage can open; for any other URI toLocalFile is empty and
    // the image stays null.
    if (!uri.isLocalFile() || picture.isNull())
        throw CaptureError("the desktop portal's screenshot cannot be read: " +
                           Text(uri.toString()));
    // The same pixel format as the X11 path, so later code sees one format.
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace ornell::capture
