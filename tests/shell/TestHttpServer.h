#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <vector>

namespace ornell::test {

// A small HTTP server on 127.0.0.1 for tests: it records every request and answers each
// path with the body it was given (404 for others), or never when told to hang. It runs on
// the thread that made it, so the test must let events run (QTest::qWaitFor).
class TestHttpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // path and query, as sent
        QMap<QByteArray, QByteArray> headers; // names in lowercase
    };

    TestHttpServer();

    // "http://127.0.0.1:<port>"
    QString address() const;
    void answer(const QByteArray& path, const QByteArray& body) { m_bodies[path] = body; }
    void hangOn(const QByteArray& path) { m_hanging.push_back(path); }

    const std::vector<Request>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    QMap<QByteArray, QByteArray> m_bodies;
    std::vector<QByteArray> m_hanging;
    std::vector<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_pending;
};

} // namespace ornell::test
