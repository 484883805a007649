#pragma once

#include <functional>
#include <string>

namespace ornell {

// Runs a command of the window so that no error escapes into the event loop: an error is
// logged with the command's name and the command goes no further.
void runGuarded(const std::string& command, const std::function<void()>& run);

} // namespace ornell
