#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>

namespace ornell {

// Work of the collage window (reading and shrinking photographs) on threads of its own, at
// low priority, started in the order given; each result is handed to the owner's thread.
// Not on Qt's shared pool: the window's own painting waits for work on that pool, so a
// queue of photographs there would freeze the window until it was done.
class WorkerQueue : public QObject {
public:
    WorkerQueue(int threads, QObject* parent);
    // Drops the work not started and waits for the work running; results not handed over
    // by then are dropped.
    ~WorkerQueue() override;

    // `done` gets work()'s result on this object's thread, or Result() when the work threw
    // (logged).
    template <class Result>
    void run(std::function<Result()> work, std::function<void(Result)> done) {
        ++m_pending;
        m_pool.start([this, work = std::move(work), done = std::move(done)] {
            auto result = std::make_shared<Result>(attempt(work));
            // Back through this object's event queue: the destructor waits for running
            // work, and events for a deleted object are dropped.
            QMetaObject::invokeMethod(
                this,
                [this, result, done] {
                    --m_pending;
                    done(std::move(*result));
                },
                Qt::QueuedConnection);
        });
    }

    // Work asked for whose result has not been handed over yet.
    int pending() const { return m_pending; }

private:
    template <class Result> static Result attempt(const std::function<Result()>& work) {
        try {
            return work();
        } catch (const std::exception& error) {
            logFailure(error.what());
        } catch (...) {
            logFailure("unknown error");
        }
        return Result();
    }
    static void logFailure(const char* what);

    QThreadPool m_pool;
    int m_pending = 0;
};

} // namespace ornell
