#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ornell {

// A one-way flag that tells a worker thread to end, and that the worker can wait on.
class TStopSignal {
public:
    void Raise() {
        {
            std::lock_guard lock(FMutex);
            FRaised = true;
        }
        FWake.notify_all();
    }
    bool Raised() const {
        std::lock_guard lock(FMutex);
        return FRaised;
    }
    // Waits `duration` or until the signal is raised; true when it was raised.
    bool WaitFor(std::chrono::milliseconds duration) const {
        std::unique_lock lock(FMutex);
        return FWake.wait_for(lock, duration, [this] { return FRaised; });
    }

private:
    mutable std::mutex FMutex;
    mutable std::condition_variable FWake;
    bool FRaised = false;
};

} // namespace ornell
