#pragma once

#include <cstdio>
#include <cstdlib>

namespace ornell::fuzz {

// What must hold for every input. A failure aborts, so that libFuzzer and the replay both
// stop on the input and report it.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace ornell::fuzz
