#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QAction;

namespace ornell {

class ThreadedChecker;

// The usage report and the update check as the user allowed them: the checker runs while a
// server is set and the stored answer is yes, and stops when the answer becomes no.
class NetworkChecks : public QObject {
    Q_OBJECT

public:
    // Starts a checker; called only once the user said yes.
    using Start = std::function<std::unique_ptr<ThreadedChecker>()>;

    // Checks that tell `notifyWindow` of updates; they start at once when the user said yes
    // before.
    explicit NetworkChecks(QObject* notifyWindow, QObject* parent = nullptr);
    // Checks started by `start` (tests count them).
    explicit NetworkChecks(Start start, QObject* parent = nullptr);
    ~NetworkChecks() override;

    bool running() const { return m_checker != nullptr; }
    // True when the user is still to be asked.
    bool wantsAnswer() const;
    // Keeps the user's answer, then starts or stops the checker to follow it.
    void answer(bool granted);

    // A checkable menu command showing and changing the answer; switched off when no
    // server is set.
    QAction* createConsentAction(QObject* parent);

signals:
    void answered(bool granted);

private:
    void follow();

    Start m_start;
    std::unique_ptr<ThreadedChecker> m_checker;
};

} // namespace ornell
