#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ornell {

// What a piece of background work gave: its value, or why it failed.
template <class Result> struct TaskOutcome {
    std::optional<Result> value;
    std::string error;
};

// Runs `work` on Qt's thread pool, so that the user-interface thread goes on painting and
// answering, and hands the outcome to `done` on the receiver's thread once the work is
// finished. An exception thrown by the work arrives as the outcome's error. When the
// receiver is gone by then, the outcome is dropped; a receiver whose work uses its own
// members waits for the returned future before it goes.
template <class Result>
QFuture<void> runInBackground(QObject* receiver, std::function<Result()> work,
                              std::function<void(TaskOutcome<Result>)> done) {
    using Outcome = TaskOutcome<Result>;
    // The outcome travels behind a pointer, so that a large picture is never copied on its
    // way to the receiver.
    using Shared = std::shared_ptr<Outcome>;
    auto* watcher = new QFutureWatcher<Shared>(receiver);
    QObject::connect(watcher, &QFutureWatcher<Shared>::finished, receiver,
                     [watcher, done = std::move(done)] {
                         Shared outcome = watcher->result();
                         watcher->deleteLater();
                         done(std::move(*outcome));
                     });
    QFuture<Shared> future = QtConcurrent::run([work = std::move(work)]() -> Shared {
        try {
            return std::make_shared<Outcome>(Outcome{work(), {}});
        } catch (const std::exception& error) {
            return std::make_shared<Outcome>(Outcome{std::nullopt, error.what()});
        } catch (...) {
            return std::make_shared<Outcome>(Outcome{std::nullopt, "unknown error"});
        }
    });
    watcher->setFuture(future);
    return QFuture<void>(future);
}

} // namespace ornell
