/*
 * Implements the loopback test server. Each accepted socket buffers incoming bytes until the blank
 * line that ends the request head. answer() then records the head, looks up the request path among
 * the served files, and writes a response. The body is sent whole, broken off halfway with a
 * close, or half sent with the connection held open. refusingAddress() returns a loopback port
 * that was free a moment earlier.
 */
#include "PackServer.h"

#include <QTcpSocket>
#include <memory>

namespace ornell::test {

PackServer::PackServer() {
    // With no port given, listen() takes a free port chosen by the system; address() reads it
    // back.
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

void PackServer::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Each connection gathers its request up to the blank line that ends the head.
        auto head = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            *head += socket->readAll();
            if (head->contains("\r\n\r\n")) answer(*socket, *head);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

QString PackServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void PackServer::serve(const QByteArray& path, const QByteArray& body, Ending ending) {
    m_files[path] = {body, ending};
}

void PackServer::answer(QTcpSocket& socket, const QByteArray& head) {
    m_requests.push_back(head);
    // The path is the second space-separated word of the request line, so "GET /Cut.zip HTTP/1.1"
    // gives "/Cut.zip". A query string stays part of the path and will not match a served file.
    const QByteArray path = head.left(head.indexOf("\r\n")).split(' ').value(1);
    const auto file = m_files.constFind(path);
    const QByteArray status = file == m_files.cend() ? "404 Not Found" : "200 OK";
    const File served =
        file == m_files.cend() ? File{"<html>not here</html>", Ending::Whole} : *file;
    socket.write("HTTP/1.1 " + status + "\r\nContent-Type: application/zip\r\n" +
                 "Content-Length: " + QByteArray::number(served.body.size()) +
                 "\r\nConnection: close\r\n\r\n");
    if (served.ending == Ending::Whole) {
        socket.write(served.body);
        socket.disconnectFromHost();
        return;
    }
    // Content-Length still announces the whole body, so the client can tell the transfer fell
    // short. Hold neither closes nor finishes the socket.
    socket.write(served.body.left(served.body.size() / 2));
    socket.flush();
    if (served.ending == Ending::CloseMidBody) socket.disconnectFromHost();
}

QString refusingAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

} // namespace ornell::test
