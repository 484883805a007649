#include "TestHttpServer.h"

#include <QTcpSocket>
#include <algorithm>

namespace ornell::test {

TestHttpServer::TestHttpServer() {
    FServer.listen(QHostAddress::LocalHost);
    QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] {
        while (QTcpSocket* socket = FServer.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, &FServer,
                             [this, socket] { Serve(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, &FServer, [this, socket] {
                FPending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString TestHttpServer::Address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(FServer.serverPort());
}

void TestHttpServer::Serve(QTcpSocket* socket) {
    QByteArray& received = FPending[socket];
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) return;

    const QList<QByteArray> lines = received.left(end).split('\n');
    received.clear();
    Request request;
    const QList<QByteArray> words = lines.front().trimmed().split(' ');
    request.Method = words.value(0);
    request.Target = words.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.Headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
    }
    FRequests.push_back(request);

    const qsizetype query = request.Target.indexOf('?');
    const QByteArray path = query < 0 ? request.Target : request.Target.left(query);
    if (std::find(FHanging.begin(), FHanging.end(), path) != FHanging.end()) return;
    const bool known = FBodies.contains(path);
    const QByteArray body = known ? FBodies[path] : QByteArray("not here");
    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace ornell::test
