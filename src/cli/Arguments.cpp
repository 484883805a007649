/*
 * Parses command-line values and removes options from the argument list, reporting bad input as a
 * UsageError whose message names the value and its accepted form. TakeSwitch and TakeOption edit
 * args in place, so whatever remains after TakeOutputOptions is the command's own words.
 */
#include "cli/Arguments.h"

#include "cli/CliError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace ornell::cli {

// from_chars takes the whole text or fails. "12a", " 12", "+12" and values beyond int are all
// rejected, as are numbers outside min..max.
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
    // Empty text never reaches strtod, so end is not read for it. strtod itself skips leading
    // spaces, and "inf" or "nan" fail the finiteness test.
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
    // Six digits get full alpha, so "#336699" becomes 0xFF336699; eight digits are kept as given.
    return digits.size() == 6 ? (value | 0xFF000000u) : value;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option) {
    // Only the first occurrence is taken; a repeated option stays in args for the caller.
    const auto it = std::find(args.begin(), args.end(), option);
    if (it == args.end()) return std::nullopt;
    if (it + 1 == args.end()) throw UsageError(option + " needs a value");
    std::string value = *(it + 1);
    // Both the option and its value leave args.
    args.erase(it, it + 2);
    return value;
}

bool TakeSwitch(std::vector<std::string>& args, std::initializer_list<const char*> spellings) {
    bool found = false;
    for (const char* spelling : spellings)
        for (auto it = std::find(args.begin(), args.end(), spelling); it != args.end();
             it = std::find(args.begin(), args.end(), spelling)) {
            args.erase(it);
            found = true;
        }
    return found;
}

OutputOptions TakeOutputOptions(std::vector<std::string>& args) {
    OutputOptions options;
    options.overwrite = TakeSwitch(args, {"--overwrite"});
    options.noClobber = TakeSwitch(args, {"-n", "--no-clobber"});
    options.verbose = TakeSwitch(args, {"-v", "--verbose"});
    options.quiet = TakeSwitch(args, {"-q", "--quiet"});
    // Switches are taken first, so a conflict is reported before any value is parsed.
    if (options.overwrite && options.noClobber)
        throw UsageError("--overwrite and --no-clobber exclude each other");
    if (options.verbose && options.quiet)
        throw UsageError("--verbose and --quiet exclude each other");
    // The environment variable is overwritten, so -j wins over an inherited ORNELL_THREADS.
    if (const auto threads = TakeOption(args, "-j")) {
        options.threads = ParseInt(*threads, "-j", 1, 1024);
        // The engine's parallel loops read their thread count from here once, at their
        // first use; ORNELL_THREADS still sets it when -j is not given.
        setenv("ORNELL_THREADS", std::to_string(options.threads).c_str(), 1);
    }
    if (const auto quality = TakeOption(args, "--quality"))
        options.quality = ParseInt(*quality, "--quality", 1, 100);
    if (const auto level = TakeOption(args, "--png-level"))
        options.pngLevel = ParseInt(*level, "--png-level", 0, 9);
    return options;
}

} // namespace ornell::cli
