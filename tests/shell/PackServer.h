#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace ornell::test {

// An HTTP server on 127.0.0.1 that serves files the way a real one may fail: whole, broken
// off in the middle of the body, or held open after half the body until the client gives
// up. Other paths get a 404 page. It runs on the thread that made it, so the test must let
// events run.
class PackServer {
public:
    enum class Ending { Whole, CloseMidBody, Hold };

    PackServer();

    // "http://127.0.0.1:<port>/"
    QString address() const;
    void serve(const QByteArray& path, const QByteArray& body, Ending ending = Ending::Whole);

    // The head (request line and header lines) of every request so far.
    const std::vector<QByteArray>& requests() const { return m_requests; }

private:
    struct File {
        QByteArray body;
        Ending ending;
    };
    void accept();
    void answer(QTcpSocket& socket, const QByteArray& head);

    QTcpServer m_server;
    QMap<QByteArray, File> m_files;
    std::vector<QByteArray> m_requests;
};

// An address on 127.0.0.1 where nothing listens.
QString refusingAddress();

} // namespace ornell::test
