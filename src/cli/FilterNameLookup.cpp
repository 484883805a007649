/*
 * Turns a name typed on the command line into one of a known list of names. It first tries an
 * exact match, then a match that ignores letter case. Otherwise it fails with a usage error that
 * suggests the nearest names by edit distance. ResolveFilterName applies this to the filter
 * catalogue and adds a pointer to the listing command to any error. Quoted writes the names in the
 * messages as an English list.
 */
#include "cli/FilterNameLookup.h"

#include "cli/CliError.h"
#include "common/Text.h"
#include "filters/FilterCatalogue.h"

#include <algorithm>
#include <vector>

namespace ornell::cli {

namespace {

// Levenshtein distance kept in a single row of b.size()+1 counts. Before row[j] is overwritten,
// diagonal holds the previous row's value at j-1. Example: "lmo" against "lomo" gives 1, one
// insertion.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Example: {"a","b","c"} gives 'a', 'b' and 'c'; {"a","b"} gives 'a' and 'b'; a single name gives
// 'a'; an empty list gives an empty string.
std::string Quoted(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0                  ? "'"
                 : i + 1 == names.size() ? " and '"
                                         : ", '") +
                std::string(names[i]) + "'";
    return text;
}

} // namespace

std::string ResolveName(const std::string& name, std::span<const std::string_view> names,
                        const std::string& what) {
    // An exact spelling wins even when other names differ from it only in case.
    if (std::find(names.begin(), names.end(), name) != names.end()) return name;
    const std::string lower = AsciiLower(name);
    std::vector<std::string_view> matches;
    for (const std::string_view candidate : names)
        if (AsciiLower(candidate) == lower) matches.push_back(candidate);
    if (matches.size() == 1) return std::string(matches[0]);
    // Several names that differ only in letter case all match, so the user must pick one by its
    // exact case.
    if (matches.size() > 1)
        throw UsageError("'" + name + "' could be the " + what + " " + Quoted(matches) +
                         "; give its exact letter case");

    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const std::string_view candidate : names)
        ranked.emplace_back(EditDistance(lower, AsciiLower(candidate)), candidate);
    // The stable sort keeps list order among equal distances, so ties are suggested in the order
    // `names` gives them.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> closest;
    // At most three suggestions, and fewer when the list is shorter.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, ranked.size()); ++i)
        closest.push_back(ranked[i].second);
    throw UsageError("no " + what + " '" + name + "'; the closest are " + Quoted(closest));
}

std::string ResolveFilterName(const std::string& name) {
    try {
        return ResolveName(name, FilterNames(), "filter");
    } catch (const UsageError& e) {
        // Only UsageError is caught; the rethrow keeps the message and appends where the full list
        // can be seen.
        throw UsageError(std::string(e.what()) + " (ornell filters lists them all)");
    }
}

} // namespace ornell::cli
