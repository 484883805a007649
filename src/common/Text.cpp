/*
 * Lowers and compares text by ASCII letters only, byte by byte, without regard to the locale.
 */
#include "common/Text.h"

#include <algorithm>

namespace ornell {

namespace {

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerLetter);
    return lower;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal is false when the lengths differ, so "ab" and "ABC" are not
    // equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerLetter(x) == LowerLetter(y); });
}

} // namespace ornell
