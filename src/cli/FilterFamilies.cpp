/*
 * Maps a catalogue filter name to the name of its family by scanning a fixed table in which each
 * row pairs a family label with the exact filter names it holds. FilterFamily walks the rows in
 * table order and returns the label of the first row whose members contain the name. The
 * comparison is plain string equality, so letter case and spaces must match. A name found in no
 * row gives an empty view. The returned views point at string literals, so they stay valid for the
 * whole run.
 */
#include "cli/FilterFamilies.h"

#include <algorithm>
#include <initializer_list>

namespace ornell::cli {

namespace {

// One row of the table: the label handed back to callers and the filter names that belong under
// it, compared byte for byte.
struct Family {
    std::string_view name;
    std::initializer_list<std::string_view> members;
};

// The catalogue's filters by the kind of recipe that makes them.
const Family kFamilies[] = {
    {"original", {"Original Image"}},
    {"curve preset",
     {"ArgentaFilter1",
      "ArgentaFilter2",
      "ArgentaFilter3",
      "Broken Camera",
      "ContrastFilter1",
      "ContrastDesatFilter1",
      "ContrastDesatFilter2",
      "ContrastDesatFilter3",
      "Cross Processging",
      "ExtremeVintageFilter1",
      "ExtremeVintageFilter2",
      "ExtremeVintageFilter3",
      "FashionMagFilter3",
      "In Fection",
      "Inkwell",
      "LodFilter",
      "LumaFilter",
      "MagicFilter",
      "OldSchoolFilter1",
      "OldSchoolFilter2",
      "OldSchoolFilter3",
      "Overall Mood Happyness",
      "Overall Mood Sadness",
      "PsychoFilter1",
      "PsychoFilter2",
      "PsychoFilter3",
      "Retro Feeling-Burned",
      "Retro Feeling-Dodged",
      "SmartBlackWhiteFilter1",
      "SmartBlackWhiteFilter2",
      "SmartBlackWhiteFilter3",
      "Smart Cold",
      "Smart Sepia",
      "StreamFilter",
      "Semi Vintage Red",
      "Sea Tuneup",
      "Sky Enhancer",
      "Water Exposure"}},
    {"tone and glow",
     {"Apply Image",        "AureaFilter", "Brannan",      "Closer Black-White", "Coffee",
      "ColorfulGlowFilter", "Earlbird",    "Foliage",      "Frost Bite",         "gotham",
      "GhostGlowFilter",    "Happy Tone",  "Hard Love",    "HDR Heavy",          "HDR Normal",
      "In Front Light",     "Lomo",        "Missing Mile", "Mono Emboss",        "Soft Elegance",
      "Soft Love",          "Toaster",     "XProll"}},
    {"gradient layer",
     {"CopperFilter2", "Copper", "DarkFilter", "DarkFilter2", "DarkerHueFilter", "OldTonesFilter",
      "SoftPastelFilter", "VintageFilter1", "YellowBreezeFilter", "BlossomFilter1",
      "BlossomFilter2", "BlossomFilter3", "BlossomFilter4", "BlossomFilter5"}},
    {"texture and artistic",
     {"Apply Canvas", "Cartoon", "Color Emboss", "Color Sketch", "H-Random Color Band", "kelvin",
      "Mono Sketch", "Nashville", "Night Film", "Old Photo", "Pencil", "Polaroid", "Polka Dot",
      "Rainbow", "Sunshine Beach", "V-Random Color Band"}},
    {"sun, sky and night",
     {"Blue Breeze", "Blue Night", "Cold Colors", "Cross Processging2", "Diabolical", "Dark Magic",
      "DarkVintageFilter", "Green Night", "Purple Summer", "Regressive Noise", "Sundown",
      "Sunlight", "Yellow Burst"}},
};

} // namespace

// Example: "Lomo" is not among the "original" or "curve preset" members, so the scan reaches "tone
// and glow" and returns that label. "lomo" equals no member, because the comparison keeps letter
// case, so it falls through to the empty result.
std::string_view FilterFamily(std::string_view name) {
    for (const Family& family : kFamilies)
        if (std::find(family.members.begin(), family.members.end(), name) != family.members.end())
            return family.name;
    // An empty view is the only sign of an unknown name; callers test it with empty().
    return {};
}

} // namespace ornell::cli
