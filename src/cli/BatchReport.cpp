/*
 * Reports a batch's progress on standard error: a redrawn progress bar while stderr is a terminal
 * and quiet is off, optional per-picture lines, failure lines and a final summary. Each public
 * call holds m_mutex, so worker threads can report at once.
 */
#include "cli/BatchReport.h"

#include <cstdio>
#include <unistd.h>

namespace ornell::cli {

namespace {

constexpr int kBarWidth = 30;

// Under a minute shows tenths of seconds, otherwise whole minutes and seconds: 125 s gives "2 min
// 05 s".
std::string Duration(double seconds) {
    char text[32];
    if (seconds < 60)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else
        std::snprintf(text, sizeof text, "%d min %02d s", static_cast<int>(seconds) / 60,
                      static_cast<int>(seconds) % 60);
    return text;
}

} // namespace

// The bar is drawn once at the start, so an empty bar shows before the first picture finishes.
BatchReport::BatchReport(int total, const OutputOptions& options)
    : m_total(total)
    , m_verbose(options.verbose)
    , m_quiet(options.quiet)
    , m_bar(!options.quiet && isatty(STDERR_FILENO) != 0) {
    std::lock_guard lock(m_mutex);
    DrawBar();
}

void BatchReport::Done(const std::string& in, const std::string& out) {
    std::lock_guard lock(m_mutex);
    ++m_done;
    if (m_verbose) Line(in + " -> " + out);
    DrawBar();
}

void BatchReport::Skipped(const std::string& out) {
    std::lock_guard lock(m_mutex);
    ++m_done;
    ++m_skipped;
    if (m_verbose) Line("skipped " + out + ": it exists");
    DrawBar();
}

void BatchReport::Failed(const std::string& reason) {
    std::lock_guard lock(m_mutex);
    ++m_done;
    ++m_failed;
    // Failures print even with --quiet.
    Line("ornell: " + reason);
    DrawBar();
}

bool BatchReport::Finish() {
    std::lock_guard lock(m_mutex);
    if (m_bar) std::fputs("\n", stderr);
    if (!m_quiet) {
        std::string summary = std::to_string(m_total) +
                              (m_total == 1 ? " picture, " : " pictures, ") +
                              std::to_string(m_failed) + " failed, ";
        // The skipped count appears only when something was skipped.
        if (m_skipped) summary += std::to_string(m_skipped) + " skipped, ";
        std::fprintf(stderr, "%s%s\n", summary.c_str(), Duration(Seconds()).c_str());
    }
    // True means at least one picture failed.
    return m_failed != 0;
}

void BatchReport::Line(const std::string& text) {
    // "\r" and erase-line take the bar away before the line takes its place.
    std::fprintf(stderr, "%s%s\n", m_bar ? "\r\033[K" : "", text.c_str());
}

void BatchReport::DrawBar() {
    if (!m_bar) return;
    // Example: 5 of 20 done fills 5 * 30 / 20 = 7 cells. A total of 0 shows the bar full rather
    // than dividing by zero.
    const int filled = m_total ? m_done * kBarWidth / m_total : kBarWidth;
    std::string text = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') +
                       "] " + std::to_string(m_done) + "/" + std::to_string(m_total);
    const double seconds = Seconds();
    if (m_done > 0 && seconds > 0) {
        // The remaining time assumes the average rate so far: 10 done in 4 s is 2.50 pictures/s,
        // so 10 left shows 4.0 s.
        const double rate = m_done / seconds;
        char tail[64];
        std::snprintf(tail, sizeof tail, "  %.2f pictures/s  %s left", rate,
                      Duration((m_total - m_done) / rate).c_str());
        text += tail;
    }
    // Ends with erase-line, so a shorter text leaves nothing of the previous one behind.
    std::fprintf(stderr, "%s\033[K", text.c_str());
    std::fflush(stderr);
}

double BatchReport::Seconds() const {
    return std::chrono::duration<double>(Clock::now() - m_start).count();
}

} // namespace ornell::cli
