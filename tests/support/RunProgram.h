#pragma once

#include <string>
#include <vector>

namespace ornell::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with its arguments (no shell) and collects what it printed.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

} // namespace ornell::test
