/*
 * Writes each log message as one line to standard error and, when ORNELL_LOG is set, appends it to
 * that file.
 */
#include "common/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace ornell {

void LogLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';

    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // The variable is read and the file reopened for each line under the lock, so lines from
    // different threads do not interleave.
    if (const char* path = std::getenv("ORNELL_LOG"); path && *path) {
        if (std::FILE* f = std::fopen(path, "a")) {
            std::fwrite(line.data(), 1, line.size(), f);
            std::fclose(f);
        }
    }
}

} // namespace ornell
