#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ornell {

// UTF-16 text to UTF-8. A lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

// UTF-8 text to UTF-16, or nothing when the text is not valid UTF-8.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);

} // namespace ornell
