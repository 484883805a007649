/*
 * Turns the preset table text into curve presets. Each non-comment line splits on '|' into a name
 * and four channel cells, and SetPoints parses each cell into the channel's fixed point slots.
 * CalculateCurve runs for each channel once its points are set, and any malformed line throws
 * std::runtime_error with its line number.
 */
#include "CurvePresetSource.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace ornell {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // Only spaces are trimmed: for '  ab ', first is 2 and the last non-space is 3, so substr(2,
    // 2) gives 'ab'.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Reads a number 0..255 at `at` and moves past it.
bool ReadLevel(const std::string& text, std::size_t& at, int& value) {
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // from_chars accepts no leading '+' or space, so '+5' and ' 5' fail, as does any value outside
    // 0..255.
    if (error != std::errc() || end == first || value < 0 || value > 255) return false;
    at += static_cast<std::size_t>(end - first);
    return true;
}

bool Expect(const std::string& text, std::size_t& at, std::string_view what) {
    if (text.compare(at, what.size(), what) != 0) return false;
    at += what.size();
    return true;
}

// Points go into slot (x + 8) div 16, where the curves editor puts a point added at x; a
// point never goes before the one listed ahead of it.
void SetPoints(CurvesModel& curves, int channel, const std::string& text, int lineNumber) {
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + why + " in '" +
                                 text + "'");
    };
    // A cell of '=' leaves the channel's points as they are.
    if (text == "=") return;
    CurveChannel& c = curves.Channel(channel);
    // Slots holding (-1, -1) are empty.
    c.points.fill({-1, -1});
    int previousSlot = -1;
    for (std::size_t at = 0; at < text.size();) {
        int x = 0, y = 0;
        if (!(Expect(text, at, "(") && ReadLevel(text, at, x) && Expect(text, at, ", ") &&
              ReadLevel(text, at, y) && Expect(text, at, ")")))
            fail("points are written (x, y) with x and y in 0..255");
        if (at < text.size() && !Expect(text, at, " ")) fail("points are separated by a space");
        // For example, (0, 0) goes to slot 0 and (10, 20) to (10 + 8) / 16 = 1. A following (12,
        // 30) also computes 1, but is pushed to slot 2, after the previous point.
        const int slot = std::max((x + 8) / 16, previousSlot + 1);
        if (slot >= kCurvePoints) fail("too many points");
        c.points[slot] = {x, y};
        previousSlot = slot;
    }
    // An empty cell makes no pass through the loop and ends here.
    if (previousSlot < 0) fail("no points");
}

} // namespace

std::vector<CurvePreset> ParseCurvePresets(std::string_view text) {
    std::vector<CurvePreset> presets;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Only a '#' in the first column marks a comment. line[0] exists because the trimmed line
        // is not empty.
        if (Trim(line).empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream parts(line);
        // getline yields no cell after a final '|', so a line ending in '|' comes out one cell
        // short.
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(Trim(cell));
        if (cells.size() != 5 || cells[0].empty())
            throw std::runtime_error("line " + std::to_string(number) +
                                     ": expected a name and four channels");
        CurvePreset preset{cells[0] + ".gcv", CurvesModel()};
        for (int channel = 0; channel < 4; ++channel) {
            SetPoints(preset.curves, channel, cells[channel + 1], number);
            preset.curves.CalculateCurve(channel);
        }
        presets.push_back(std::move(preset));
    }
    return presets;
}

} // namespace ornell
