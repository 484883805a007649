/*
 * Registers the colour, tone and flip operations in the operation table. Each entry holds a name,
 * a synopsis, a help line, word counts, and a lambda that parses its words with range checks, runs
 * one raster routine and returns the picture. InPlace wraps routines that take no words.
 * PercentOperation builds the hsl and hsv-percent pair, which differ only in colour model.
 * SetBalance parses one RANGE:CR,MG,YB word of the colour balance.
 */
#include "cli/Arguments.h"
#include "cli/Choices.h"
#include "cli/CliError.h"
#include "cli/Operations.h"
#include "raster/ColorAdjustments.h"
#include "raster/ColorBalance.h"
#include "raster/HueSaturation.h"
#include "raster/PixelOperations.h"

namespace ornell::cli {

namespace {

// Adapts a routine taking Bitmap32& to the operation signature. The picture arrives by value, is
// changed in place and is returned; the words and the context are ignored.
template <class Op> auto InPlace(Op op) {
    return [op](Bitmap32 picture, const std::vector<std::string>&, OperationContext&) {
        op(picture);
        return picture;
    };
}

// "hsl L S H" and "hsv-percent L S H".
Operation PercentOperation(const std::string& name, int model, const std::string& summary) {
    // model is captured by value, so each of the two entries keeps its own colour model.
    return {name, "L S H", summary, 3, 3, [model](Bitmap32 picture, const auto& args, auto&) {
                AdjustHSLPercent(picture, model, ParseDouble(args[0], "L", 0, 1000),
                                 ParseDouble(args[1], "S", 0, 1000),
                                 ParseDouble(args[2], "H", -1000, 1000));
                return picture;
            }};
}

// "RANGE:CR,MG,YB" values onto the colour balance.
void SetBalance(ColorBalance& balance, const std::string& text) {
    // For example, 'midtones:10,-5,0' selects range 1, then sets cyan-red 10, magenta-green -5 and
    // yellow-blue 0.
    const auto [range, values] = SplitNamed(text, "a colour-balance range");
    balance.SetRange(
        ParseChoice(range, "the colour-balance range", {"shadows", "midtones", "highlights"}));
    const std::vector<std::string> parts = SplitCommas(values);
    // '10,20' and '1,2,3,4' are refused here. An empty value list splits into one empty part, so
    // it is refused as well.
    if (parts.size() != 3)
        throw UsageError("a colour-balance range takes three values CR,MG,YB, not '" + values +
                         "'");
    balance.SetCyanRed(ParseInt(parts[0], "CR", -100, 100));
    balance.SetMagentaGreen(ParseInt(parts[1], "MG", -100, 100));
    balance.SetYellowBlue(ParseInt(parts[2], "YB", -100, 100));
}

} // namespace

void AddColourOperations(OperationTable& table) {
    table.push_back(
        PercentOperation("hsl", kModelHSL,
                         "lightness L % and saturation S % (0..1000), hue turn (H - 100) "
                         "/ 200 of a circle (H -1000..1000), in HSL"));
    table.push_back(PercentOperation("hsv-percent", kModelHSV, "the same in HSV, L scaling value"));
    table.push_back(
        {"hue-saturation", "H S L hsl|hsv",
         "shifts hue H (-180..180), saturation S and lightness or value L "
         "(-128..128), as the hue/saturation dialog",
         4, 4, [](Bitmap32 picture, const auto& args, auto&) {
             // All three numbers are parsed before the model word, so a bad number is reported
             // ahead of a bad model.
             const int h = ParseInt(args[0], "H", -180, 180);
             const int s = ParseInt(args[1], "S", -128, 128);
             const int l = ParseInt(args[2], "L", -128, 128);
             const bool hsl = ParseChoice(args[3], "the colour model", {"hsl", "hsv"}) == 0;
             // This entry returns the routine's result rather than the picture it was handed.
             return ShiftHueSaturation(picture, hsl ? HueModel::HSL : HueModel::HSV, h, s, l);
         }});
    table.push_back(
        {"color-balance", "RANGE:CR,MG,YB ... [preserve|no-preserve]",
         "colour balance of shadows, midtones, highlights (values -100..100); luminosity "
         "preserved unless no-preserve",
         1, 4, [](Bitmap32 picture, const auto& args, auto&) {
             // The balance object is built from the picture before any word is read. Words are
             // applied in order. Up to four words allow all three ranges plus one preserve or
             // no-preserve word, which can stand in any position.
             ColorBalance balance(picture);
             for (const std::string& arg : args) {
                 if (arg == "preserve" || arg == "no-preserve")
                     balance.SetPreserveLuminosity(arg == "preserve");
                 else
                     SetBalance(balance, arg);
             }
             balance.Apply(picture);
             return picture;
         }});
    table.push_back({"tint-toward", "RRGGBB K",
                     "every colour moved K/255 (K 0..255) of the way to RRGGBB", 2, 2,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         TintToward(picture, ParseColour(args[0], "the colour"),
                                    ParseInt(args[1], "K", 0, 255));
                         return picture;
                     }});
    table.push_back({"tint-by-luminance", "RRGGBB [inverted]",
                     "bright pixels take the colour (dark ones when inverted)", 1, 2,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         // With two words, the second must be exactly 'inverted'. Any other word
                         // is a UsageError rather than being taken as not inverted.
                         const bool inverted =
                             args.size() == 2 &&
                             ParseChoice(args[1], "the last word", {"inverted"}) == 0;
                         TintByLuminance(picture, ParseColour(args[0], "the colour"), inverted);
                         return picture;
                     }});
    table.push_back({"old-photo", "A", "an old-photograph tone of strength A (0..255)", 1, 1,
                     [](Bitmap32 picture, const auto& args, auto&) {
                         OldPhotoTone(picture, ParseInt(args[0], "A", 0, 255));
                         return picture;
                     }});
    table.push_back({"desaturate", "", "weighted grey, rounded", 0, 0,
                     InPlace([](Bitmap32& p) { Desaturate(p); })});
    table.push_back({"desaturate-fast", "", "grey (61 R + 174 G + 21 B) >> 8", 0, 0,
                     InPlace([](Bitmap32& p) { DesaturateFast(p); })});
    table.push_back({"invert", "", "every colour channel inverted", 0, 0,
                     InPlace([](Bitmap32& p) { InvertChannels(p, kRGBChannels); })});
    table.push_back(
        {"flip", "horizontal|vertical", "mirrored left to right or top to bottom", 1, 1,
         [](Bitmap32 picture, const auto& args, auto&) {
             // Position 0 is horizontal and position 1 is vertical, following the order of the
             // choice list.
             const int way = ParseChoice(args[0], "the direction", {"horizontal", "vertical"});
             FlipBitmap(picture, way == 0 ? kFlipHorizontal : kFlipVertical);
             return picture;
         }});
}

} // namespace ornell::cli
