/*
 * Parsing helpers for command words: matching a word against a fixed list, splitting NAME:VALUES
 * at a colon, and splitting a list at commas. Every failure is thrown as a UsageError whose
 * message quotes the offending text.
 */
#include "cli/Choices.h"

#include "cli/CliError.h"

#include <algorithm>

namespace ornell::cli {

int ParseChoice(const std::string& text, const std::string& what,
                const std::vector<std::string>& choices) {
    const auto it = std::find(choices.begin(), choices.end(), text);
    // The result is a position in the list, so callers compare it with that order. For example,
    // 'hsv' in {hsl, hsv} gives 1. When the list holds duplicates, the first position is returned.
    if (it != choices.end()) return static_cast<int>(it - choices.begin());
    std::string list;
    // Builds 'a, b, c' for the error message.
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    throw UsageError(what + " must be one of " + list + ", not '" + text + "'");
}

std::pair<std::string, std::string> SplitNamed(const std::string& text, const std::string& what) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw UsageError(what + " must be written NAME:VALUES, not '" + text + "'");
    // Only the first colon splits: 'midtones:1:2' gives 'midtones' and '1:2'.
    return {text.substr(0, colon), text.substr(colon + 1)};
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For example, 'a,,b' gives 'a', '' and 'b'. A trailing comma adds an empty last part.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace ornell::cli
