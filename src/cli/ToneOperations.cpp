/*
 * Adds the tone operations: curve presets, levels, gamma, brightness, contrast and S-curves.
 * Helpers parse the text arguments. Preset names gain ".gcv", levels settings are a channel name
 * followed by key=value pairs, and channel letters become a bit set. Each lambda edits the picture
 * or a copy of it and returns the result.
 */
#include "cli/Arguments.h"
#include "cli/Choices.h"
#include "cli/CliError.h"
#include "cli/Operations.h"
#include "common/Text.h"
#include "raster/ColorAdjustments.h"
#include "raster/CurvePresets.h"
#include "raster/Levels.h"
#include "raster/PixelOperations.h"

namespace ornell::cli {

namespace {

std::string PresetFileName(const std::string& preset) {
    // The extension test ignores case: "Warm.GCV" is kept as it is, and "warm" becomes "warm.gcv".
    return AsciiLower(preset).ends_with(".gcv") ? preset : preset + ".gcv";
}

Bitmap32 Curve(Bitmap32 picture, const std::string& preset) {
    std::string error;
    // ApplyCurvePreset reports trouble by returning false and filling `error`, which becomes the
    // Failure message.
    if (!ApplyCurvePreset(picture, PresetFileName(preset), &error)) throw Failure(error);
    return picture;
}

// "CHANNEL:key=value,..." settings onto the levels tool.
void SetLevels(LevelsTool& tool, const std::string& text) {
    // Example: "red:gamma=1.2,low-in=10" selects the red channel, then applies gamma and low-in in
    // the order written.
    const auto [channel, settings] = SplitNamed(text, "a levels channel");
    tool.SetChannel(ParseChoice(channel, "the levels channel", {"value", "red", "green", "blue"}));
    for (const std::string& setting : SplitCommas(settings)) {
        const auto equals = setting.find('=');
        if (equals == std::string::npos)
            throw UsageError("levels settings are written key=value, not '" + setting + "'");
        const std::string key = setting.substr(0, equals), value = setting.substr(equals + 1);
        // ParseChoice gives the index in list order, so the default branch is index 4, high-out.
        switch (ParseChoice(key, "the levels key",
                            {"gamma", "low-in", "high-in", "low-out", "high-out"})) {
        case 0:
            tool.SetGamma(ParseDouble(value, "gamma", 0, 100));
            break;
        case 1:
            tool.SetLowInput(ParseInt(value, key, 0, 255));
            break;
        case 2:
            tool.SetHighInput(ParseInt(value, key, 0, 255));
            break;
        case 3:
            tool.SetLowOutput(ParseInt(value, key, 0, 255));
            break;
        default:
            tool.SetHighOutput(ParseInt(value, key, 0, 255));
            break;
        }
    }
}

ChannelSet ParseChannelLetters(const std::string& text) {
    ChannelSet channels = 0;
    for (char c : text) {
        // Example: "rb" sets bit 0 for r and bit 2 for b, giving 5. Repeated letters do no harm.
        // Any letter outside "rgb", upper case included, resets the set to 0 so the error is
        // raised; empty text also ends at 0.
        const auto at = std::string_view("rgb").find(c);
        if (at == std::string_view::npos) {
            channels = 0;
            break;
        }
        channels |= 1u << at;
    }
    if (channels == 0)
        throw UsageError("CHANNELS must be letters from \"rgb\", not '" + text + "'");
    return channels;
}

} // namespace

void AddToneOperations(OperationTable& table) {
    // The preset list is built once, while the table is built. Each file loses the text from its
    // last dot, or nothing if it has no dot.
    std::string presets;
    for (const std::string& file : BuiltInCurvePresets())
        presets += (presets.empty() ? "" : ", ") + file.substr(0, file.rfind('.'));
    table.push_back({"curve", "PRESET", "a built-in curve preset: " + presets, 1, 1,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         return Curve(std::move(picture), args[0]);
                     }});
    table.push_back(
        {"levels", "CHANNEL:key=value,... ...",
         "levels; CHANNEL value, red, green or blue; keys gamma (0..100), low-in, high-in, "
         "low-out, high-out (each 0..255)",
         1, 4, [](Bitmap32 picture, const auto& args, auto&) {
             // The tool is built from the untouched picture, all CHANNEL arguments (one to four)
             // are set on it, and then it is applied once to the RGB channels.
             LevelsTool tool(picture);
             for (const std::string& arg : args) SetLevels(tool, arg);
             tool.Apply(picture, kRGBChannels);
             return picture;
         }});
    table.push_back({"auto-levels", "", "levels set from the picture's histogram", 0, 0,
                     [](Bitmap32 picture, const auto&, auto&) {
                         LevelsTool tool(picture);
                         // The levels come from this picture's own histogram before anything
                         // changes.
                         tool.AutoLevels(Histogram(picture));
                         tool.Apply(picture, kRGBChannels);
                         return picture;
                     }});
    table.push_back({"gamma", "G", "each level through the power G (0..100; above 1 darkens)", 1, 1,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         // The G range is checked as a double, then narrowed to float for
                         // ApplyGamma.
                         ApplyGamma(picture, static_cast<float>(ParseDouble(args[0], "G", 0, 100)));
                         return picture;
                     }});
    table.push_back({"auto-gamma", "", "the gamma that maps the picture's mean to mid-grey", 0, 0,
                     [](Bitmap32 picture, const auto&, auto&) {
                         AutoGamma(picture);
                         return picture;
                     }});
    table.push_back(
        {"brightness-contrast", "B C",
         "brightness B, then contrast 3 x C, each -100..100, as the brightness/contrast dialog", 2,
         2, [](Bitmap32 picture, const auto& args, auto&) {
             const int brightness = ParseInt(args[0], "B", -100, 100);
             const int contrast = ParseInt(args[1], "C", -100, 100);
             // Brightness is written into a copy. The copy is then snapshotted, so contrast reads
             // the brightened picture from a bitmap other than the one it writes. C is tripled, so
             // 100 becomes 300.
             Bitmap32 result = picture;
             AdjustBrightness(picture, result, brightness, kRGBChannels);
             const Bitmap32 scratch = result;
             AdjustContrast(scratch, result, 3 * contrast, kRGBChannels);
             return result;
         }});
    table.push_back(
        {"channel-contrast", "CHANNELS AMOUNT",
         "contrast of the channels named by letters of \"rgb\", AMOUNT -1000..1000 (negative "
         "reduces)",
         2, 2, [](Bitmap32 picture, const auto& args, auto&) {
             ChannelContrast(picture, ParseChannelLetters(args[0]),
                             ParseInt(args[1], "AMOUNT", -1000, 1000));
             return picture;
         }});
    table.push_back({"brightness-offset", "N", "N (-255..255) added to every channel", 1, 1,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         BrightnessOffset(picture, ParseInt(args[0], "N", -255, 255));
                         return picture;
                     }});
    table.push_back({"s-curve", "0|1", "S-shaped value contrast: 1 more, 0 less", 1, 1,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         // Only 0 or 1 is accepted; 1 adds contrast and 0 reduces it.
                         SCurveContrast(picture, ParseInt(args[0], "MODE", 0, 1));
                         return picture;
                     }});
}

} // namespace ornell::cli
