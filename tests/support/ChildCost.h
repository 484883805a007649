#pragma once

#include <csignal>
#include <cstdint>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ornell::test {

// What a piece of work cost when it ran in a child process.
struct ChildCost {
    bool finished = false;     // it ended within the time allowed, without a crash
    bool succeeded = false;    // it answered true
    std::int64_t peakKiB = -1; // how far it raised the peak resident memory
};

// Runs `work` (a callable answering bool) in a forked child under a time limit and measures
// how far it raised the child's peak resident memory above what the child started with.
// Hostile data that makes a reader touch gigabytes or run for minutes shows here without
// putting the test program at risk. Memory that is reserved but never touched does not
// count, so the work should be the kind that fills what it allocates.
template <class Work> ChildCost CostInChild(Work&& work, unsigned seconds) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        alarm(seconds);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const std::int64_t succeeded = work() ? 1 : 0;
        getrusage(RUSAGE_SELF, &after);
        const std::int64_t report[2] = {succeeded, after.ru_maxrss - before.ru_maxrss};
        const bool written = write(channel[1], report, sizeof report) == sizeof report;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    ChildCost cost;
    std::int64_t report[2] = {0, -1};
    const bool read = child > 0 && ::read(channel[0], report, sizeof report) == sizeof report;
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    cost.finished = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    cost.succeeded = cost.finished && report[0] == 1;
    cost.peakKiB = report[1];
    return cost;
}

} // namespace ornell::test
