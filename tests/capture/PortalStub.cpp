// portal_stub ANSWER [PICTURE]: a desktop portal of the tests' own on the session bus. Its
// Screenshot answers with the file PICTURE (ANSWER "picture") or cancels (ANSWER "cancel").
// Prints "ready" once its name is on the bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

class ScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    ScreenshotPortal(QString answer, QString picture)
        : answer_(std::move(answer))
        , picture_(std::move(picture)) {}

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options,
                               const QDBusMessage& message) {
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        const QString path = "/org/freedesktop/portal/desktop/request/" + sender + '/' +
                             options.value("handle_token").toString();
        // The answer comes as a signal after the reply, as from the real portal.
        QTimer::singleShot(0, this, [this, path] {
            QDBusMessage response =
                QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            if (answer_ == "picture")
                response << uint(0)
                         << QVariantMap{{"uri", QUrl::fromLocalFile(picture_).toString()}};
            else
                response << uint(1) << QVariantMap{};
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    QString answer_;
    QString picture_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) return 2;
    ScreenshotPortal screenshot(argv[1], argc > 2 ? argv[2] : "");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &screenshot,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService("org.freedesktop.portal.Desktop"))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "PortalStub.moc"
