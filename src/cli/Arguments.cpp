#include "cli/Arguments.h"

#include "cli/CliError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ornell::cli {

int ParseInt(const std::string& text, const std::string& what, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw UsageError(what + " must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not '" + text + "'");
    return value;
}

double ParseDouble(const std::string& text, const std::string& what, double min, double max) {
    char* end = nullptr;
    const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < min || value > max) {
        char range[64];
        std::snprintf(range, sizeof range, "from %g to %g", min, max);
        throw UsageError(what + " must be a number " + range + ", not '" + text + "'");
    }
    return value;
}

Color32 ParseColour(const std::string& text, const std::string& what) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size() ||
        (digits.size() != 6 && digits.size() != 8))
        throw UsageError(what + " must be a colour as RRGGBB or AARRGGBB, not '" + text + "'");
    return digits.size() == 6 ? (value | 0xFF000000u) : value;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option) {
    const auto it = std::find(args.begin(), args.end(), option);
    if (it == args.end()) return std::nullopt;
    if (it + 1 == args.end()) throw UsageError(option + " needs a value");
    std::string value = *(it + 1);
    args.erase(it, it + 2);
    return value;
}

} // namespace ornell::cli
