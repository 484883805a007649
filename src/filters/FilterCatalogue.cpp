/*
 * Holds the table of one-click filters and the lookups over it. Each row gives a filter's name,
 * the function that runs it (a filter wrapped in `Run` or `RunPerColour`, or a lambda that fixes
 * its arguments) and its position in the gallery's preview order, with 0 for no preview.
 * Compile-time checks reject a table with a repeated name or with preview positions that skip or
 * repeat a number. The name list and the preview-order name list are built from the table at
 * compile time. The dispatcher finds a row by exact name and runs it on a copy of the picture.
 */
#include "filters/FilterCatalogue.h"

#include "filters/CurvePresetFilters.h"
#include "filters/GradientLayerFilters.h"
#include "filters/Recipe.h"
#include "filters/SkyFilters.h"
#include "filters/TextureFilters.h"
#include "filters/ToneFilters.h"

#include <algorithm>
#include <array>

namespace ornell {

namespace {

using namespace filters;

// Catalogue order is the order of `ornell filters`; the gallery makes its previews in the
// order of the last column, which differs from the catalogue order. The names are also
// the preview file names, so they never change once published.
constexpr FilterEntry kFilters[] = {
    {"Original Image", nullptr, 0},
    {"Apply Canvas", Run<ApplyCanvas>, 1},
    {"Apply Image", RunPerColour<ApplyImageLook>, 2},
    {"ArgentaFilter1", RunPerColour<ArgentaFilter1>, 3},
    {"ArgentaFilter2", RunPerColour<ArgentaFilter2>, 4},
    {"ArgentaFilter3", RunPerColour<Argenta3>, 5},
    {"AureaFilter", Run<AureaGlow>, 6},
    {"Blue Breeze", Run<BlueBreeze>, 7},
    {"Blue Night", Run<BlueNight>, 8},
    {"Brannan", RunPerColour<Brannan>, 9},
    {"Broken Camera", Run<BrokenCamera>, 10},
    {"ContrastFilter1", Run<ContrastFilter1>, 21},
    {"Cartoon", Run<Cartoon>, 11},
    {"Closer Black-White", RunPerColour<CloserBlackWhite>, 12},
    {"Coffee", RunPerColour<Coffee>, 13},
    {"Cold Colors", Run<ColdColors>, 14},
    {"Color Emboss", Run<ColorEmboss>, 15},
    {"Color Sketch", ColorSketch, 16},
    {"ColorfulGlowFilter", Run<ColorfulGlow>, 17},
    {"ContrastDesatFilter1", RunPerColour<ContrastDesat1>, 18},
    {"ContrastDesatFilter2", RunPerColour<ContrastDesat2>, 19},
    {"ContrastDesatFilter3", RunPerColour<ContrastDesat3>, 20},
    {"CopperFilter2", Run<CopperFilter2>, 92},
    {"Copper", Run<Copper>, 22},
    {"Cross Processging2", Run<CrossProcessging2>, 23},
    {"Cross Processging", RunPerColour<CrossProcessing>, 24},
    {"Diabolical", Run<Diabolical>, 25},
    {"DarkFilter", Run<DarkFilter>, 93},
    {"DarkFilter2", Run<DarkFilter2>, 94},
    {"DarkerHueFilter", Run<DarkerHueFilter>, 95},
    {"Dark Magic", Run<DarkMagic>, 26},
    {"DarkVintageFilter", Run<DarkVintageFilter>, 91},
    {"Earlbird", Run<Earlbird>, 27},
    {"ExtremeVintageFilter1", RunPerColour<ExtremeVintage1>, 28},
    {"ExtremeVintageFilter2", RunPerColour<ExtremeVintage2>, 29},
    {"ExtremeVintageFilter3", RunPerColour<ExtremeVintage3>, 30},
    {"FashionMagFilter3", RunPerColour<FashionMag3>, 31},
    {"Foliage", RunPerColour<Foliage>, 32},
    {"Frost Bite", RunPerColour<FrostBite>, 33},
    {"gotham", [](Bitmap32& P, FilterContext&) { Gotham(P, 20, Rgba(0, 0, 0)); }, 34},
    {"GhostGlowFilter", Run<GhostGlow>, 35},
    {"Green Night", Run<GreenNight>, 36},
    {"Happy Tone", RunPerColour<HappyTone>, 37},
    {"Hard Love", RunPerColour<HardLove>, 38},
    {"HDR Heavy", Run<HdrHeavy>, 39},
    {"HDR Normal", Run<HdrNormal>, 40},
    {"H-Random Color Band",
     [](Bitmap32& P, FilterContext& context) { RandomColourBands(P, context, 100, true); }, 41},
    {"In Fection", RunPerColour<InFection>, 42},
    {"In Front Light", RunPerColour<InFrontLight>, 43},
    {"Inkwell", RunPerColour<Inkwell>, 44},
    {"kelvin", Run<Kelvin>, 45},
    {"Lomo", [](Bitmap32& P, FilterContext&) { Lomo(P, true); }, 46},
    {"LodFilter", RunPerColour<Lod>, 90},
    {"LumaFilter", RunPerColour<Luma>, 47},
    {"MagicFilter", Run<Magic>, 48},
    {"Missing Mile", Run<MissingMile>, 49},
    {"Mono Emboss", RunPerColour<ApplyImageLook>, 50},
    {"Mono Sketch", [](Bitmap32& P, FilterContext&) { MonoSketch(P, 8); }, 51},
    {"Nashville", Run<Nashville>, 52},
    {"Night Film", Run<NightFilm>, 53},
    {"Old Photo", OldPhoto, 54},
    {"OldTonesFilter", Run<OldTonesFilter>, 96},
    {"OldSchoolFilter1", Run<OldSchool1>, 55},
    {"OldSchoolFilter2", Run<OldSchool2>, 56},
    {"OldSchoolFilter3", Run<OldSchool3>, 57},
    {"Overall Mood Happyness", Run<OverallMoodHappyness>, 58},
    {"Overall Mood Sadness", Run<OverallMoodSadness>, 59},
    {"Pencil", Run<Pencil>, 60},
    {"Polaroid", [](Bitmap32& P, FilterContext&) { Polaroid(P, Rgba(0, 0, 50, 255)); }, 61},
    {"Polka Dot", Run<PolkaDot>, 62},
    {"PsychoFilter1", RunPerColour<Psycho1>, 63},
    {"PsychoFilter2", RunPerColour<Psycho2>, 64},
    {"PsychoFilter3", RunPerColour<Psycho3>, 65},
    {"Purple Summer", Run<PurpleSummer>, 66},
    {"Rainbow", Run<Rainbow>, 67},
    {"Regressive Noise", RegressiveNoise, 68},
    {"Retro Feeling-Burned", Run<RetroFeelingBurned>, 69},
    {"Retro Feeling-Dodged", Run<RetroFeelingDodged>, 70},
    {"SmartBlackWhiteFilter1", Run<SmartBlackWhite1>, 76},
    {"SmartBlackWhiteFilter2", RunPerColour<SmartBlackWhite2>, 77},
    {"SmartBlackWhiteFilter3", RunPerColour<SmartBlackWhite3>, 78},
    {"Smart Cold", Run<SmartCold>, 80},
    {"Smart Sepia", Run<SmartSepia>, 79},
    {"StreamFilter", Run<Stream>, 81},
    {"SoftPastelFilter", Run<SoftPastelFilter>, 98},
    {"Semi Vintage Red", RunPerColour<SemiVintageRed>, 71},
    {"Sea Tuneup", RunPerColour<SeaTuneup>, 72},
    {"Sky Enhancer", RunPerColour<SkyEnhancer>, 73},
    {"Soft Elegance", Run<SoftElegance>, 74},
    {"Soft Love", Run<SoftLove>, 75},
    {"Sundown", Run<Sundown>, 82},
    {"Sunlight", Run<Sunlight>, 83},
    {"Sunshine Beach", Run<SunshineBeach>, 84},
    {"Toaster", Run<Toaster>, 85},
    {"V-Random Color Band",
     [](Bitmap32& P, FilterContext& context) { RandomColourBands(P, context, 100, false); }, 86},
    {"VintageFilter1", Run<VintageFilter1>, 97},
    {"Water Exposure", RunPerColour<WaterExposure>, 87},
    {"XProll", RunPerColour<XProll>, 88},
    {"Yellow Burst", Run<YellowBurst>, 89},
    {"YellowBreezeFilter", Run<YellowBreezeFilter>, 0},
    {"BlossomFilter1", Run<BlossomFilter1>, 99},
    {"BlossomFilter2", Run<BlossomFilter2>, 100},
    {"BlossomFilter3", Run<BlossomFilter3>, 101},
    {"BlossomFilter4", Run<BlossomFilter4>, 102},
    {"BlossomFilter5", Run<BlossomFilter5>, 103},
};

// Compares every pair of rows once, since `j` starts just after `i`, so a table of n rows takes
// n(n-1)/2 comparisons, all during compilation.
constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < std::size(kFilters); ++i)
        for (std::size_t j = i + 1; j < std::size(kFilters); ++j)
            if (kFilters[i].name == kFilters[j].name) return false;
    return true;
}
// A repeated name would be unreachable, because `std::ranges::find` in `ApplyFilterByName` stops
// at the first matching row; the assert makes that a build error instead.
static_assert(NamesAreUnique(), "two rows of the filter table share a name");

// Rows whose `preview` is 0 are left out of this count and of the preview list. Every nonzero
// value counts, so a wrongly entered position still adds a slot that the check below then finds
// empty or doubled.
constexpr std::size_t kPreviewCount =
    std::ranges::count_if(kFilters, [](const FilterEntry& entry) { return entry.preview != 0; });

// Every position from 1 to the number of previews is taken by exactly one row.
constexpr bool PreviewPositionsAreOneByOne() {
    // Tries each position from 1 to the count in turn. For example, if a new row reused position
    // 50, the count would grow by one and position 50 would match two rows, so the check fails.
    for (std::size_t position = 1; position <= kPreviewCount; ++position)
        if (std::ranges::count_if(kFilters, [&](const FilterEntry& entry) {
                return entry.preview == static_cast<int>(position);
            }) != 1)
            return false;
    // Also bounds every row's value to the range 0 to the count. This keeps `entry.preview - 1` in
    // `kPreviewNames` a valid index.
    return std::ranges::all_of(kFilters, [](const FilterEntry& entry) {
        return entry.preview >= 0 && entry.preview <= static_cast<int>(kPreviewCount);
    });
}
static_assert(PreviewPositionsAreOneByOne(),
              "the preview positions must run from 1 without a gap or a repeat");

// Copies the names in table order, so `FilterNames` and `IsFilterName` see the catalogue order.
constexpr auto kNames = [] {
    std::array<std::string_view, std::size(kFilters)> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = kFilters[i].name;
    return names;
}();

// Places each previewed name at the index given by its position minus one. The one-by-one assert
// guarantees that every slot is written exactly once.
constexpr auto kPreviewNames = [] {
    std::array<std::string_view, kPreviewCount> names;
    for (const FilterEntry& entry : kFilters)
        if (entry.preview != 0) names[entry.preview - 1] = entry.name;
    return names;
}();

} // namespace

// Each of these accessors returns a span over a namespace-scope constant, so the span stays valid
// for the whole run of the program.
std::span<const FilterEntry> FilterTable() {
    return kFilters;
}

std::span<const std::string_view> FilterNames() {
    return kNames;
}

std::span<const std::string_view> PreviewFilterNames() {
    return kPreviewNames;
}

// A linear scan with exact comparison, so a name that differs from a catalogue name only in letter
// case is rejected.
bool IsFilterName(std::string_view name) {
    return std::ranges::find(kNames, name) != kNames.end();
}

// Always works on a copy, so `picture` is never changed. `context` is taken by value, but it holds
// a reference to the caller's generator, so the draws the filter makes still advance that
// generator.
Bitmap32 ApplyFilterByName(const Bitmap32& picture, std::string_view name, FilterContext context) {
    Bitmap32 working = picture;
    const auto entry = std::ranges::find(kFilters, name, &FilterEntry::name);
    // Finds the row by projecting on its name. The null check covers "Original Image", whose row
    // has no function, so that name and any unknown name both leave the copy unchanged.
    if (entry != std::end(kFilters) && entry->run) entry->run(working, context);
    // The alpha drop and the reset of draw mode and master alpha run for every name, including an
    // unknown one. Whatever a filter left in those fields, the result is always an opaque picture.
    working.DropAlpha();
    working.drawMode = DrawMode::Opaque;
    working.masterAlpha = 255;
    return working;
}

} // namespace ornell
