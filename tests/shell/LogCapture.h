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
        if (const char* previous = std::getenv("ORNELL_LOG")) FPrevious = previous;
        setenv("ORNELL_LOG", FPath.c_str(), 1);
    }
    ~LogCapture() {
        FPrevious.empty() ? unsetenv("ORNELL_LOG") : setenv("ORNELL_LOG", FPrevious.c_str(), 1);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(FPath);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    TempDir FDir;
    std::string FPath = FDir / "log.txt";
    std::string FPrevious;
};

} // namespace ornell::test
