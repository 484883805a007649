#pragma once

#include <string>
#include <string_view>

namespace ornell {

// The text with the ASCII letters in lower case and every other byte (UTF-8 included) as it
// is, whatever the locale: file extensions, switches and resource names compare this way.
std::string AsciiLower(std::string_view text);

// Whether the two texts are equal when ASCII letters are compared regardless of case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

} // namespace ornell
