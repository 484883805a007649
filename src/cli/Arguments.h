#pragma once

#include "raster/Color32.h"

#include <optional>
#include <string>
#include <vector>

namespace ornell::cli {

// Parsers for command-line values. Each throws UsageError naming `what` and the accepted
// range when the text is not a number in range.
int ParseInt(const std::string& text, const std::string& what, int min, int max);
double ParseDouble(const std::string& text, const std::string& what, double min, double max);
// "RRGGBB" (opaque) or "AARRGGBB", with or without a leading "#".
Color32 ParseColour(const std::string& text, const std::string& what);

// Removes "OPTION VALUE" (OPTION spelt out, as "--seed" or "-o") from args and gives VALUE
// (nothing when absent).
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option);

} // namespace ornell::cli
