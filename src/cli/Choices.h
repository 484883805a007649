#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ornell::cli {

// The position of `text` among `choices`; UsageError naming `what` and the choices when it is
// none of them.
int ParseChoice(const std::string& text, const std::string& what,
                const std::vector<std::string>& choices);

// "NAME:REST" split at the first colon; UsageError naming `what` when there is none.
std::pair<std::string, std::string> SplitNamed(const std::string& text, const std::string& what);

// "a,b,c" split at commas (an empty text gives one empty part).
std::vector<std::string> SplitCommas(const std::string& text);

} // namespace ornell::cli
