#include "filters/FilterCatalogue.h"

#include "filters/Recipe.h"

#include <algorithm>
#include <vector>

namespace ornell {

namespace {

constexpr std::string_view kFilterNames[] = {
    "Original Image",
    "Apply Canvas",
    "Apply Image",
    "ArgentaFilter1",
    "ArgentaFilter2",
    "ArgentaFilter3",
    "AureaFilter",
    "Blue Breeze",
    "Blue Night",
    "Brannan",
    "Broken Camera",
    "ContrastFilter1",
    "Cartoon",
    "Closer Black-White",
    "Coffee",
    "Cold Colors",
    "Color Emboss",
    "Color Sketch",
    "ColorfulGlowFilter",
    "ContrastDesatFilter1",
    "ContrastDesatFilter2",
    "ContrastDesatFilter3",
    "CopperFilter2",
    "Copper",
    "Cross Processging2",
    "Cross Processging",
    "Diabolical",
    "DarkFilter",
    "DarkFilter2",
    "DarkerHueFilter",
    "Dark Magic",
    "DarkVintageFilter",
    "Earlbird",
    "ExtremeVintageFilter1",
    "ExtremeVintageFilter2",
    "ExtremeVintageFilter3",
    "FashionMagFilter3",
    "Foliage",
    "Frost Bite",
    "gotham",
    "GhostGlowFilter",
    "Green Night",
    "Happy Tone",
    "Hard Love",
    "HDR Heavy",
    "HDR Normal",
    "H-Random Color Band",
    "In Fection",
    "In Front Light",
    "Inkwell",
    "kelvin",
    "Lomo",
    "LodFilter",
    "LumaFilter",
    "MagicFilter",
    "Missing Mile",
    "Mono Emboss",
    "Mono Sketch",
    "Nashville",
    "Night Film",
    "Old Photo",
    "OldTonesFilter",
    "OldSchoolFilter1",
    "OldSchoolFilter2",
    "OldSchoolFilter3",
    "Overall Mood Happyness",
    "Overall Mood Sadness",
    "Pencil",
    "Polaroid",
    "Polka Dot",
    "PsychoFilter1",
    "PsychoFilter2",
    "PsychoFilter3",
    "Purple Summer",
    "Rainbow",
    "Regressive Noise",
    "Retro Feeling-Burned",
    "Retro Feeling-Dodged",
    "SmartBlackWhiteFilter1",
    "SmartBlackWhiteFilter2",
    "SmartBlackWhiteFilter3",
    "Smart Cold",
    "Smart Sepia",
    "StreamFilter",
    "SoftPastelFilter",
    "Semi Vintage Red",
    "Sea Tuneup",
    "Sky Enhancer",
    "Soft Elegance",
    "Soft Love",
    "Sundown",
    "Sunlight",
    "Sunshine Beach",
    "Toaster",
    "V-Random Color Band",
    "VintageFilter1",
    "Water Exposure",
    "XProll",
    "Yellow Burst",
    "YellowBreezeFilter",
    "BlossomFilter1",
    "BlossomFilter2",
    "BlossomFilter3",
    "BlossomFilter4",
    "BlossomFilter5",
};

constexpr std::string_view kPreviewNames[] = {
    "Apply Canvas",
    "Apply Image",
    "ArgentaFilter1",
    "ArgentaFilter2",
    "ArgentaFilter3",
    "AureaFilter",
    "Blue Breeze",
    "Blue Night",
    "Brannan",
    "Broken Camera",
    "Cartoon",
    "Closer Black-White",
    "Coffee",
    "Cold Colors",
    "Color Emboss",
    "Color Sketch",
    "ColorfulGlowFilter",
    "ContrastDesatFilter1",
    "ContrastDesatFilter2",
    "ContrastDesatFilter3",
    "ContrastFilter1",
    "Copper",
    "Cross Processging2",
    "Cross Processging",
    "Diabolical",
    "Dark Magic",
    "Earlbird",
    "ExtremeVintageFilter1",
    "ExtremeVintageFilter2",
    "ExtremeVintageFilter3",
    "FashionMagFilter3",
    "Foliage",
    "Frost Bite",
    "gotham",
    "GhostGlowFilter",
    "Green Night",
    "Happy Tone",
    "Hard Love",
    "HDR Heavy",
    "HDR Normal",
    "H-Random Color Band",
    "In Fection",
    "In Front Light",
    "Inkwell",
    "kelvin",
    "Lomo",
    "LumaFilter",
    "MagicFilter",
    "Missing Mile",
    "Mono Emboss",
    "Mono Sketch",
    "Nashville",
    "Night Film",
    "Old Photo",
    "OldSchoolFilter1",
    "OldSchoolFilter2",
    "OldSchoolFilter3",
    "Overall Mood Happyness",
    "Overall Mood Sadness",
    "Pencil",
    "Polaroid",
    "Polka Dot",
    "PsychoFilter1",
    "PsychoFilter2",
    "PsychoFilter3",
    "Purple Summer",
    "Rainbow",
    "Regressive Noise",
    "Retro Feeling-Burned",
    "Retro Feeling-Dodged",
    "Semi Vintage Red",
    "Sea Tuneup",
    "Sky Enhancer",
    "Soft Elegance",
    "Soft Love",
    "SmartBlackWhiteFilter1",
    "SmartBlackWhiteFilter2",
    "SmartBlackWhiteFilter3",
    "Smart Sepia",
    "Smart Cold",
    "StreamFilter",
    "Sundown",
    "Sunlight",
    "Sunshine Beach",
    "Toaster",
    "V-Random Color Band",
    "Water Exposure",
    "XProll",
    "Yellow Burst",
    "LodFilter",
    "DarkVintageFilter",
    "CopperFilter2",
    "DarkFilter",
    "DarkFilter2",
    "DarkerHueFilter",
    "OldTonesFilter",
    "VintageFilter1",
    "SoftPastelFilter",
    "BlossomFilter1",
    "BlossomFilter2",
    "BlossomFilter3",
    "BlossomFilter4",
    "BlossomFilter5",
};

} // namespace

std::span<const std::string_view> FilterNames() {
    return kFilterNames;
}

std::span<const std::string_view> PreviewFilterNames() {
    return kPreviewNames;
}

bool IsFilterName(std::string_view name) {
    return std::find(std::begin(kFilterNames), std::end(kFilterNames), name) !=
           std::end(kFilterNames);
}

namespace {

// The recipe of a catalogue name, or null for "Original Image" and names outside the
// catalogue.
const Recipe* FindRecipe(std::string_view name) {
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> recipes;
        for (const auto family :
             {CurvePresetRecipes, ToneRecipes, GradientLayerRecipes, TextureRecipes, SkyRecipes}) {
            const std::span<const Recipe> listed = family();
            recipes.insert(recipes.end(), listed.begin(), listed.end());
        }
        return recipes;
    }();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Recipe& recipe) { return recipe.name == name; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace

Bitmap32 ApplyFilterByName(const Bitmap32& picture, std::string_view name, FilterContext context) {
    Bitmap32 working = picture;
    if (const Recipe* recipe = FindRecipe(name)) recipe->run(working, context);
    working.DropAlpha();
    working.drawMode = DrawMode::Opaque;
    working.masterAlpha = 255;
    return working;
}

} // namespace ornell
