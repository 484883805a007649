#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace ornell {

// A one-way flag that tells a worker thread to end, and that the worker can wait on.
class StopSignal {
public:
    void raise() {
        {
            std::lock_guard lock(m_mutex);
            m_raised = true;
        }
        m_wake.notify_all();
    }
    bool raised() const {
        std::lock_guard lock(m_mutex);
        return m_raised;
    }
    // Waits `duration` or until the signal is raised; true when it was raised.
    bool waitFor(std::chrono::milliseconds duration) const {
        std::unique_lock lock(m_mutex);
        return m_wake.wait_for(lock, duration, [this] { return m_raised; });
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_wake;
    bool m_raised = false;
};

} // namespace ornell
