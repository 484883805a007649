/*
 * Parses an INI text once into a map keyed by lower-cased section and key names, so readString is
 * a single lookup. Parsing never fails: lines it cannot use are skipped.
 */
#include "shell/IniText.h"

namespace ornell {

namespace {

std::u16string_view trim(std::u16string_view s) {
    // A byte-order mark left at the start of the text counts as blank too.
    const auto blank = [](char16_t c) {
        // CR counts as blank, so lines that end in CR LF read the same as lines that end in LF.
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\uFEFF';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only A to Z are folded, so names that differ in case only outside ASCII stay different.
std::u16string lower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

} // namespace

IniText::IniText(std::u16string_view text) {
    std::u16string section;
    while (!text.empty()) {
        const std::size_t end = text.find(u'\n');
        const std::u16string_view line = trim(text.substr(0, end));
        // With no further newline the whole rest is the last line; otherwise the view moves past
        // the newline.
        text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == u';') continue;
        if (line.front() == u'[') {
            // A header without "]" takes the rest of its line as the name. Keys that come before
            // any header go under the empty section name.
            section = lower(trim(line.substr(1, line.find(u']') - 1)));
            continue;
        }
        const std::size_t equals = line.find(u'=');
        if (equals == std::u16string_view::npos) continue;
        // emplace leaves an existing entry untouched, which is how the first of repeated keys
        // wins.
        m_values.emplace(std::pair(section, lower(trim(line.substr(0, equals)))),
                         trim(line.substr(equals + 1)));
    }
}

std::u16string IniText::readString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view fallback) const {
    const auto found = m_values.find(std::pair(lower(section), lower(key)));
    if (found == m_values.end()) return std::u16string(fallback);
    std::u16string_view value = found->second;
    if (value.size() > kMaxValueLength) {
        // A 3000-unit value keeps units 0 to 2046. If unit 2046 is a high surrogate it is dropped
        // too, leaving 2046 units.
        value = value.substr(0, kMaxValueLength);
        // A cut between the halves of a surrogate pair would leave half a character.
        if (value.back() >= 0xD800 && value.back() <= 0xDBFF) value.remove_suffix(1);
    }
    return std::u16string(value);
}

} // namespace ornell
