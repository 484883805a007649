/*
 * Points ORNELL_LOG at log.txt in its own temporary directory for its lifetime, so tests can read
 * back what the process logged line by line. The variable's earlier value is put back on
 * destruction.
 */
#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace ornell::test {

// Collects the diagnostic log of this process while it lives (through ORNELL_LOG).
class LogCapture {
public:
    LogCapture() {
        if (const char* previous = std::getenv("ORNELL_LOG")) m_previous = previous;
        setenv("ORNELL_LOG", m_path.c_str(), 1);
    }
    ~LogCapture() {
        // An empty saved value counts as unset, so a variable that was set to an empty string
        // comes back removed rather than empty.
        m_previous.empty() ? unsetenv("ORNELL_LOG") : setenv("ORNELL_LOG", m_previous.c_str(), 1);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        std::ifstream in(m_path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    TempDir m_dir;
    // This relies on declaration order, since m_dir is built before m_path; moving m_path above
    // m_dir would use an unconstructed TempDir.
    std::string m_path = m_dir / "log.txt";
    std::string m_previous;
};

} // namespace ornell::test
