#pragma once

#include "cli/Arguments.h"

#include <chrono>
#include <mutex>
#include <string>

namespace ornell::cli {

// What a batch tells on standard error while it runs: a progress bar when standard error is
// a terminal (done/total, rate, time left), a line for each finished picture with
// --verbose, errors always, and the summary at the end ("13 pictures, 0 failed, 17.2 s")
// unless --quiet. Safe to call from the batch's threads.
class BatchReport {
public:
    BatchReport(int total, const OutputOptions& options);

    void Done(const std::string& in, const std::string& out);
    void Skipped(const std::string& out);
    void Failed(const std::string& reason);
    // Prints the summary; whether any picture failed.
    bool Finish();

private:
    using Clock = std::chrono::steady_clock;
    // A message line, with the bar drawn anew below it.
    void Line(const std::string& text);
    void DrawBar();
    double Seconds() const;

    std::mutex m_mutex;
    const int m_total;
    const bool m_verbose;
    const bool m_quiet;
    const bool m_bar;
    const Clock::time_point m_start = Clock::now();
    int m_done = 0;
    int m_failed = 0;
    int m_skipped = 0;
};

} // namespace ornell::cli
