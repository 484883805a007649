/*
 * Implements the recording HTTP test server. Each socket's bytes build up in m_pending until a
 * blank line ends the head. serve() then parses the request line and headers, records the Request,
 * and answers the path, minus any query, with its body or a 404 before closing. Paths registered
 * with hangOn get no answer, and their connection stays open until the client drops it.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>
#include <algorithm>

namespace ornell::test {

TestHttpServer::TestHttpServer() {
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server,
                             [this, socket] { serve(socket); });
            // The buffer is dropped on disconnect so m_pending never keeps an entry keyed by a
            // deleted socket.
            QObject::connect(socket, &QTcpSocket::disconnected, &m_server, [this, socket] {
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QString TestHttpServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void TestHttpServer::serve(QTcpSocket* socket) {
    QByteArray& received = m_pending[socket];
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) return;

    const QList<QByteArray> lines = received.left(end).split('\n');
    // Bytes after the head, such as a request body, are discarded here along with the head.
    received.clear();
    Request request;
    const QList<QByteArray> words = lines.front().trimmed().split(' ');
    request.method = words.value(0);
    request.target = words.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // colon > 0 skips lines with no header name. Names are lowercased so lookups like
        // "user-agent" match whatever case the client sent.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
    }
    m_requests.push_back(request);

    const qsizetype query = request.target.indexOf('?');
    const QByteArray path = query < 0 ? request.target : request.target.left(query);
    // The request is recorded before this check, so a hanging path still shows up in requests().
    if (std::find(m_hanging.begin(), m_hanging.end(), path) != m_hanging.end()) return;
    const bool known = m_bodies.contains(path);
    const QByteArray body = known ? m_bodies[path] : QByteArray("not here");
    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace ornell::test
