#pragma once

#include <stdexcept>

namespace ornell::capture {

// A screenshot that could not be taken; the text says why, for the user.
struct CaptureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ornell::capture
