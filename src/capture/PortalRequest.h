#pragma once

#include <QObject>
#include <QVariantMap>

namespace ornell::capture {

// The desktop portal's answer to one request, received as the request's Response signal.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    bool hasAnswered() const { return answered_; }
    // 0 done, 1 cancelled by the user, 2 failed.
    uint response() const { return response_; }
    const QVariantMap& results() const { return results_; }

signals:
    void answered();

public slots:
    void answer(uint response, const QVariantMap& results) {
        answered_ = true;
        response_ = response;
        results_ = results;
        emit answered();
    }

private:
    bool answered_ = false;
    uint response_ = 2;
    QVariantMap results_;
};

} // namespace ornell::capture
