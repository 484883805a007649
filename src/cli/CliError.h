#pragma once

#include <stdexcept>
#include <string>

namespace ornell::cli {

// Wrong use of the command: reported with exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The work itself failed: reported with exit status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ornell::cli
