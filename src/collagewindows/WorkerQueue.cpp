/*
 * Sets up and tears down the collage window's low-priority thread pool, and logs the failures of
 * its work.
 */
#include "collagewindows/WorkerQueue.h"

#include "common/Log.h"

#include <QThread>
#include <algorithm>
#include <string>

namespace ornell {

WorkerQueue::WorkerQueue(int threads, QObject* parent)
    : QObject(parent) {
    // A count of zero or less still gives one thread.
    m_pool.setMaxThreadCount(std::max(1, threads));
    m_pool.setThreadPriority(QThread::LowPriority);
}

WorkerQueue::~WorkerQueue() {
    // Queued work is cleared first, so the wait covers only work already running.
    m_pool.clear();
    m_pool.waitForDone();
}

void WorkerQueue::logFailure(const char* what) {
    LogLine(std::string("collage worker: ") + what);
}

} // namespace ornell
