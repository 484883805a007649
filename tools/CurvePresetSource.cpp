#include "CurvePresetSource.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace ornell {

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Points go into slot (x + 8) div 16, where the curves editor puts a point added at x; a
// point never goes before the one listed ahead of it.
void SetPoints(TgmCurves& curves, int channel, const std::string& text, int lineNumber) {
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + why);
    };
    if (text == "=") return;
    static const std::regex point(R"(\((\d+), (\d+)\)\s*)");
    TCurveChannel& c = curves.Channel(channel);
    c.points.fill({-1, -1});
    int previousSlot = -1;
    std::size_t at = 0;
    std::smatch m;
    while (at < text.size()) {
        const std::string rest = text.substr(at);
        if (!std::regex_search(rest, m, point, std::regex_constants::match_continuous))
            fail("cannot read points '" + text + "'");
        const int x = std::stoi(m[1]), y = std::stoi(m[2]);
        if (x > 255 || y > 255) fail("a point outside 0..255 in '" + text + "'");
        const int slot = std::max((x + 8) / 16, previousSlot + 1);
        if (slot >= kCurvePoints) fail("too many points in '" + text + "'");
        c.points[slot] = {x, y};
        previousSlot = slot;
        at += static_cast<std::size_t>(m.length(0));
    }
    if (previousSlot < 0) fail("no points");
}

} // namespace

std::vector<TCurvePreset> ParseCurvePresets(std::string_view text) {
    std::vector<TCurvePreset> presets;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (Trim(line).empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(Trim(cell));
        if (cells.size() != 5 || cells[0].empty())
            throw std::runtime_error("line " + std::to_string(number) +
                                     ": expected a name and four channels");
        TCurvePreset preset{cells[0] + ".gcv", TgmCurves()};
        for (int channel = 0; channel < 4; ++channel) {
            SetPoints(preset.curves, channel, cells[channel + 1], number);
            preset.curves.CalculateCurve(channel);
        }
        presets.push_back(std::move(preset));
    }
    return presets;
}

} // namespace ornell
