#pragma once

#include "raster/Color32.h"
#include "rasterqt/PictureFormats.h"

#include <initializer_list>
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

// Removes every spelling of a switch such as "-n" and "--no-clobber" from args and tells
// whether any was there.
bool TakeSwitch(std::vector<std::string>& args, std::initializer_list<const char*> spellings);

// Removes "OPTION VALUE" (OPTION spelt out, as "--seed" or "-o") from args and gives VALUE
// (nothing when absent).
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& option);

// The options of the commands that write pictures, taken from anywhere among their words.
struct OutputOptions {
    bool overwrite = false; // --overwrite: an output may replace one of the inputs
    bool noClobber = false; // -n, --no-clobber: outputs that exist are skipped
    bool verbose = false;   // -v, --verbose: a line for each finished picture
    bool quiet = false;     // -q, --quiet: no progress bar and no summary
    int threads = 0;        // -j N: pictures and engine loops at once; 0 for all cores
    int quality = kDefaultPictureQuality; // --quality N: JPEG and WebP, 1..100
    int pngLevel = kDefaultPngLevel;      // --png-level N: PNG's zlib level, 0..9
};

// Removes the output options from args. A thread count becomes the count of all parallel
// work in this process, so it must be taken before any such work starts.
OutputOptions TakeOutputOptions(std::vector<std::string>& args);

} // namespace ornell::cli
