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
        QByteArray Method;
        QByteArray Target;                    // path and query, as sent
        QMap<QByteArray, QByteArray> Headers; // names in lowercase
    };

    TestHttpServer();

    // "http://127.0.0.1:<port>"
    QString Address() const;
    void Answer(const QByteArray& path, const QByteArray& body) { FBodies[path] = body; }
    void HangOn(const QByteArray& path) { FHanging.push_back(path); }

    const std::vector<Request>& Requests() const { return FRequests; }

private:
    void Serve(QTcpSocket* socket);

    QTcpServer FServer;
    QMap<QByteArray, QByteArray> FBodies;
    std::vector<QByteArray> FHanging;
    std::vector<Request> FRequests;
    QMap<QTcpSocket*, QByteArray> FPending;
};

} // namespace ornell::test
