#pragma once

#include <string_view>

namespace ornell {

// The diagnostic log. Every message becomes exactly one line on standard error and, when
// the environment variable ORNELL_LOG names a file, one line appended to that file. Line
// breaks inside a message are written as spaces so that a message never spans lines.
// Safe to call from any thread.
void LogLine(std::string_view text);

} // namespace ornell
