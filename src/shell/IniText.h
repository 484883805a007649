#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ornell {

// An INI text read in memory. Lines end in CR LF or LF; "[name]" starts a section; a line
// "key=value" sets a key (the first one of a name counts); lines starting with ";" and
// lines without "=" are ignored. Section and key names are matched without regard to the
// letter case of ASCII letters; names and values are trimmed of blanks and tabs.
class IniText {
public:
    // Longest value handed out, in UTF-16 units; longer values are cut, one unit shorter
    // when the cut would split a surrogate pair.
    static constexpr std::size_t kMaxValueLength = 2047;

    explicit IniText(std::u16string_view text);

    // The value of `key` in `section`, or `fallback` when the file does not hold it.
    std::u16string readString(std::u16string_view section, std::u16string_view key,
                              std::u16string_view fallback) const;

private:
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> m_values;
};

} // namespace ornell
