/*
 * Checks the filter catalogue as a whole: the name and preview lists and the table they come from.
 * It also checks that every name runs on empty, tiny and translucent pictures and returns an
 * opaque picture. Several tests check what single recipes visibly do, such as vignettes, frames,
 * bands, dots and cartoon edges. Frozen checksums on a photograph-like and a few-coloured picture
 * pin every result. Filters run through test::ApplyFilter, whose optional number the tests treat
 * as a generator seed: equal numbers give equal results.
 */
#include "filters/FilterCatalogue.h"
#include "filters/Recipe.h"

#include "PhotoLike.h"
#include "RecipeTesting.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace ornell {
namespace {

using test::ApplyFilter;

// Reports whether every pixel's alpha is 255. An empty bitmap counts as all opaque, because all_of
// over an empty range is true.
bool AllOpaque(const Bitmap32& b) {
    return std::all_of(b.Bits(), b.Bits() + b.PixelCount(),
                       [](Color32 c) { return AlphaComponent(c) == 255; });
}

// The catalogue holds 105 unique names and the gallery holds 103, each of which is a catalogue
// name. The two names excluded below account for the difference (105 - 2 = 103). Name lookup is
// case-sensitive.
TEST(FilterCatalogue, NamesAndPreviews) {
    const auto names = FilterNames();
    const auto previews = PreviewFilterNames();
    EXPECT_EQ(names.size(), 105u);
    EXPECT_EQ(previews.size(), 103u);
    // A set as large as the list proves there are no duplicate names.
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string_view name : previews) EXPECT_TRUE(unique.count(name)) << name;
    for (const std::string_view name : {"Original Image", "YellowBreezeFilter"})
        EXPECT_EQ(std::count(previews.begin(), previews.end(), name), 0) << name;
    EXPECT_TRUE(IsFilterName("gotham"));
    EXPECT_FALSE(IsFilterName("Gotham")) << "names match exactly, letter case included";
}

// The lists come from the one table: every row is a catalogue name, in table order, and every
// row with a gallery position a preview at that position; only "Original Image" has no recipe.
TEST(FilterCatalogue, NamesAndPreviewsComeFromTheTable) {
    const auto table = FilterTable();
    const auto names = FilterNames();
    const auto previews = PreviewFilterNames();
    ASSERT_EQ(table.size(), names.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const FilterEntry& entry = table[i];
        EXPECT_EQ(names[i], entry.name);
        // A null run function marks exactly the "Original Image" row and no other.
        EXPECT_EQ(entry.run == nullptr, entry.name == "Original Image") << entry.name;
        // preview is a 1-based gallery position, and 0 means the row has no preview. For example,
        // preview 1 maps to previews[0].
        if (entry.preview != 0) {
            ASSERT_LE(entry.preview, static_cast<int>(previews.size())) << entry.name;
            EXPECT_EQ(previews[entry.preview - 1], entry.name);
        }
    }
    EXPECT_EQ(names.front(), "Original Image");
    EXPECT_EQ(previews.front(), "Apply Canvas");
    // The 21st preview is checked by name, which pins the gallery's own order apart from the
    // table's.
    EXPECT_EQ(previews[20], "ContrastFilter1") << "the preview order is not the catalogue's";
    EXPECT_EQ(previews.back(), "BlossomFilter5");
}

// Four inputs are used: a photo with one fully transparent pixel, a 1x1 grey, an empty bitmap, and
// a tall half-transparent red strip. Every filter must keep the size, except that gotham adds 40
// to each side. Every filter must leave all pixels opaque and set the draw mode to Opaque.
TEST(FilterCatalogue, EveryFilterRunsOnAnyPictureAndGivesAnOpaqueResult) {
    Bitmap32 photo = test::MakePhotoLike(40, 30, 3);
    photo.SetPixel(5, 5, 0x00123456);
    for (const Bitmap32& picture :
         {photo, Bitmap32(1, 1, 0xFF808080), Bitmap32(), Bitmap32(7, 160, 0x80FF0000)})
        for (const std::string_view name : FilterNames()) {
            const Bitmap32 result = ApplyFilter(picture, name);
            // gotham's 20-pixel frame on both sides adds 20 + 20 = 40 to the width and height.
            const int frame = name == "gotham" ? 40 : 0;
            EXPECT_EQ(result.Width(), picture.Width() + frame) << name;
            EXPECT_EQ(result.Height(), picture.Height() + frame) << name;
            EXPECT_TRUE(AllOpaque(result)) << name;
            EXPECT_EQ(result.drawMode, DrawMode::Opaque);
        }
}

// "Original Image" and names outside the catalogue give the same result: the picture with its
// alpha dropped and its draw mode set to Opaque. Those names include a wrong-case spelling and the
// empty string.
TEST(FilterCatalogue, OriginalAndUnknownNamesOnlyDropAlpha) {
    Bitmap32 picture = test::MakePhotoLike(9, 7);
    picture.SetPixel(2, 3, 0x40FF8000);
    picture.drawMode = DrawMode::Blend;
    Bitmap32 expected = picture;
    expected.DropAlpha();
    expected.drawMode = DrawMode::Opaque;
    for (const std::string_view name : {"Original Image", "No Such Filter", "original image", ""})
        EXPECT_EQ(ApplyFilter(picture, name), expected) << name;
}

// A 64x60 picture becomes 104x100. The frame covers x < 20, y < 20, x >= 84 (20 + 64) and y >= 80
// (20 + 60), and the test checks only those pixels.
TEST(FilterCatalogue, GothamAddsATwentyPixelBlackFrame) {
    const Bitmap32 result = ApplyFilter(test::MakePhotoLike(64, 60), "gotham");
    ASSERT_EQ(result.Width(), 104);
    ASSERT_EQ(result.Height(), 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 104; ++x) {
            const bool frame = x < 20 || y < 20 || x >= 84 || y >= 80;
            if (frame) {
                ASSERT_EQ(result.Pixel(x, y), 0xFF000000u) << x << "," << y;
            }
        }
    // One inner pixel must differ from black, so the picture itself is not painted over.
    EXPECT_NE(result.Pixel(50, 50), 0xFF000000u);
}

// Both names give identical pixels, and the result differs from the plain picture, so the shared
// recipe is not a no-op. The frozen tables list one checksum for both names.
TEST(FilterCatalogue, ApplyImageAndMonoEmbossAreOneRecipe) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40);
    EXPECT_EQ(ApplyFilter(photo, "Apply Image"), ApplyFilter(photo, "Mono Emboss"));
    EXPECT_NE(ApplyFilter(photo, "Apply Image"), ApplyFilter(photo, "Original Image"));
}

// The radial vignette makes a uniform picture brightest in the middle and nearly black in
// the corners.
TEST(FilterCatalogue, LomoIsBrightestInTheMiddle) {
    // On a uniform 80x60 grey picture, (40,30) is the middle. No pixel may be brighter than it.
    const Bitmap32 result = ApplyFilter(Bitmap32(80, 60, Gray32(128)), "Lomo");
    const int middle = Intensity(result.Pixel(40, 30));
    for (std::size_t i = 0; i < result.PixelCount(); ++i)
        EXPECT_LE(Intensity(result.Bits()[i]), middle);
    // All four corner pixels must fall below intensity 12.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{79, 0}, std::pair{0, 59}, std::pair{79, 59}})
        EXPECT_LT(Intensity(result.Pixel(x, y)), 12) << x << "," << y;
    EXPECT_GT(middle, 100);
}

TEST(FilterCatalogue, EarlbirdDarkensTheCornersMoreThanTheMiddle) {
    const Bitmap32 grey(80, 60, Gray32(160));
    const Bitmap32 result = ApplyFilter(grey, "Earlbird");
    // The corner must be more than 40 intensity levels darker than the middle of a uniform grey
    // picture.
    EXPECT_LT(Intensity(result.Pixel(0, 0)) + 40, Intensity(result.Pixel(40, 30)));
}

// kelvin's orange mix on a black and a white picture, inside the frame mask.
TEST(FilterCatalogue, KelvinMixesInOrange) {
    // The middle pixel, (50,50), is checked on an all-black and an all-white input. This shows the
    // mix on both extremes.
    EXPECT_EQ(ApplyFilter(Bitmap32(100, 100, 0xFF000000), "kelvin").Pixel(50, 50),
              Rgba(127, 76, 0));
    EXPECT_EQ(ApplyFilter(Bitmap32(100, 100, 0xFFFFFFFF), "kelvin").Pixel(50, 50),
              Rgba(255, 204, 127));
    // The mask's white border shows at the edges.
    EXPECT_GT(Intensity(ApplyFilter(Bitmap32(100, 100, 0xFF000000), "kelvin").Pixel(0, 50)), 240);
}

// Bands of 100 rows centred on a 250-row picture start at -75, 25, 125 and 225.
TEST(FilterCatalogue, RandomColourBandsAreCentred) {
    // A 250-row picture is covered by bands of 100 rows centred on it: (250 - 400) / 2 = -75. The
    // boundaries inside the picture are therefore rows 25, 125 and 225.
    const Bitmap32 grey(30, 250, Gray32(128));
    const Bitmap32 h = ApplyFilter(grey, "H-Random Color Band", 7);
    // Each row is compared with the one above it. The colour must change exactly at a band start,
    // and columns 0 and 29 of a row must match, so a band spans the full width.
    for (int y = 1; y < 250; ++y) {
        const bool boundary = y == 25 || y == 125 || y == 225;
        EXPECT_EQ(h.Pixel(0, y) != h.Pixel(0, y - 1), boundary) << "row " << y;
        EXPECT_EQ(h.Pixel(29, y), h.Pixel(0, y));
    }
    // The vertical variant applies the same rule along columns of a 250-wide picture.
    const Bitmap32 v = ApplyFilter(Bitmap32(250, 30, Gray32(128)), "V-Random Color Band", 7);
    for (int x = 1; x < 250; ++x)
        EXPECT_EQ(v.Pixel(x, 0) != v.Pixel(x - 1, 0), x == 25 || x == 125 || x == 225)
            << "column " << x;
}

// Equal seeds give equal bands and different seeds give different ones.
TEST(FilterCatalogue, BandsFollowTheSeedOrTheClock) {
    const Bitmap32 photo = test::MakePhotoLike(60, 300);
    EXPECT_EQ(ApplyFilter(photo, "H-Random Color Band", 5),
              ApplyFilter(photo, "H-Random Color Band", 5));
    EXPECT_NE(ApplyFilter(photo, "H-Random Color Band", 5),
              ApplyFilter(photo, "H-Random Color Band", 6));
    // Both generators start from seed 5, yet the flag in the second field makes the two results
    // differ.
    Random a(5), b(5);
    // The editor's way: reseeded from the clock, so the same generator state differs.
    EXPECT_NE(ApplyFilterByName(photo, "H-Random Color Band", {a, true}),
              ApplyFilterByName(photo, "H-Random Color Band", {b, false}));
}

TEST(FilterCatalogue, PolkaDotDrawsADiscPerMosaicCell) {
    // A colour ramp, with red 6*x and blue 12*y, gives each mosaic cell a different colour.
    Bitmap32 picture(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) picture.SetPixel(x, y, Rgba(6 * x, 200, 12 * y));
    const Bitmap32 result = ApplyFilter(picture, "Polka Dot");
    // The cells checked start every 15 pixels. The corner of each cell must be black, and its
    // centre, at +7, must be a non-black disc. Centres outside the 40x20 picture are skipped, such
    // as y = 22 for the cells starting at row 15.
    for (const int cellX : {0, 15, 30})
        for (const int cellY : {0, 15}) {
            EXPECT_EQ(result.Pixel(cellX, cellY), 0xFF000000u) << "cell corners are black";
            if (cellX + 7 < 40 && cellY + 7 < 20) {
                EXPECT_NE(result.Pixel(cellX + 7, cellY + 7), 0xFF000000u);
                EXPECT_EQ(result.Pixel(cellX + 7, cellY + 7), result.Pixel(cellX + 6, cellY + 7))
                    << "a disc is one colour";
            }
        }
}

// A flat colour may shift by at most 2 in each colour channel, while an all-black picture must
// come back exactly unchanged.
TEST(FilterCatalogue, CartoonKeepsFlatAndBlackPictures) {
    const Bitmap32 flat(30, 20, Rgba(90, 160, 200));
    const Bitmap32 result = ApplyFilter(flat, "Cartoon");
    for (std::size_t i = 0; i < result.PixelCount(); ++i)
        for (const int shift : {0, 8, 16})
            ASSERT_NEAR((result.Bits()[i] >> shift) & 0xFF, (flat.Bits()[i] >> shift) & 0xFF, 2);
    EXPECT_EQ(ApplyFilter(Bitmap32(30, 20, 0xFF000000), "Cartoon"), Bitmap32(30, 20, 0xFF000000));
}

// A tall picture with black bands and a black stripe down its side, where the wide blur is 0
// for many rows: the result there depends on the last pixel before them. Frozen from the
// pass that walks the pixels one after the other.
TEST(FilterCatalogue, CartoonAcrossBlackBands) {
    Bitmap32 picture = test::MakePhotoLike(70, 400, 2);
    picture.FillRect({0, 90, 70, 230}, 0xFF000000);
    picture.FillRect({0, 300, 70, 310}, 0xFF000000);
    picture.FillRect({0, 0, 25, 400}, 0xFF000000);
    // On failure the actual checksum is printed in hex next to the frozen value.
    const std::uint64_t got = test::Checksum(ApplyFilter(picture, "Cartoon"));
    EXPECT_EQ(got, 0xfda74d18551f03e0u) << std::hex << got;
}

// Noise draws come from the generator handed over.
TEST(FilterCatalogue, NoiseFollowsTheGenerator) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    // For each noisy filter, seed 3 twice must give equal pictures, and seeds 3 and 4 must give
    // different ones.
    for (const std::string_view name : {"Old Photo", "Color Sketch"}) {
        EXPECT_EQ(ApplyFilter(photo, name, 3), ApplyFilter(photo, name, 3)) << name;
        EXPECT_NE(ApplyFilter(photo, name, 3), ApplyFilter(photo, name, 4)) << name;
    }
}

// The results of the curve-preset, tone and texture families (the gradient and sky families
// freeze theirs beside their own tests) on a photograph-like picture, so that no later change
// moves one silently. Random draws come from a generator seeded with 1.
constexpr std::pair<std::string_view, std::uint64_t> kFrozen[] = {
    {"Original Image", 0x96fc6fea9916fa61},
    {"Apply Canvas", 0xd97d4ccd7006ceec},
    {"Apply Image", 0x2e5e826f002287fd},
    {"ArgentaFilter1", 0xf58fa02213f5bbad},
    {"ArgentaFilter2", 0xc3ea25b9463e587b},
    {"ArgentaFilter3", 0x4fe1a03550b84415},
    {"AureaFilter", 0xc899eba7c18a600c},
    {"Brannan", 0x2522853fd60d0645},
    {"Broken Camera", 0x3d9e7eb1e1a0a54b},
    {"ContrastFilter1", 0x3a49014c5988ad3a},
    {"Cartoon", 0x3f5dd601d759d516},
    {"Closer Black-White", 0x16e83ab98da00269},
    {"Coffee", 0xc1cd65dcc80ba9fa},
    {"Color Emboss", 0xc029cfb279cc6ed2},
    {"Color Sketch", 0x1144a39c4182ac54},
    {"ColorfulGlowFilter", 0xa74063531648a048},
    {"ContrastDesatFilter1", 0x623dcb3e6e40f9f6},
    {"ContrastDesatFilter2", 0x74fc861c9e664784},
    {"ContrastDesatFilter3", 0xf7b0ec6f01ad1ba2},
    {"Cross Processging", 0x266299a9ab9e8373},
    {"Earlbird", 0xd124d86a6877fd6e},
    {"ExtremeVintageFilter1", 0x30f8ca3e795fa002},
    {"ExtremeVintageFilter2", 0xd0d5aa05e40802b4},
    {"ExtremeVintageFilter3", 0xccfb124ba9c274e2},
    {"FashionMagFilter3", 0x160a2ec7c46c192a},
    {"Foliage", 0x3ebe05b5b4680ba2},
    {"Frost Bite", 0x32e503d9cbc92c9a},
    {"gotham", 0x3bb9a69b86012ae9},
    {"GhostGlowFilter", 0x572ab6c455c0be9c},
    {"Happy Tone", 0xf6f931bf73e8a7a2},
    {"Hard Love", 0x6fe1b0cdbba368de},
    {"HDR Heavy", 0x75636c1ae71c7971},
    {"HDR Normal", 0x2bf554dd12f2c758},
    {"H-Random Color Band", 0x94ea7e4787ae9e93},
    {"In Fection", 0x6bb5a239778d5985},
    {"In Front Light", 0x8cdc5a6dcdc697af},
    {"Inkwell", 0x8f4c7b87f6e76097},
    {"kelvin", 0xdccdc8527dda1df9},
    {"Lomo", 0xbf5363c6c5584a2},
    {"LodFilter", 0x2c27a1fdcdf7334d},
    {"LumaFilter", 0xeba69dda68474895},
    {"MagicFilter", 0x52e924ed16094c9c},
    {"Missing Mile", 0x1d3079d0378ab81a},
    {"Mono Emboss", 0x2e5e826f002287fd},
    {"Mono Sketch", 0x59aa4d0dbfef08e9},
    {"Nashville", 0xf44a20f82b1316e6},
    {"Night Film", 0x5d639b6178631b2e},
    {"Old Photo", 0xe1b1dd4f4cf5ced3},
    {"OldSchoolFilter1", 0x7a8e797282057136},
    {"OldSchoolFilter2", 0x69a9fc16eff27345},
    {"OldSchoolFilter3", 0x2e4dd3e0bd06eb15},
    {"Overall Mood Happyness", 0xed0c2f4f31adb914},
    {"Overall Mood Sadness", 0x9fe687a9cd1d14be},
    {"Pencil", 0xf1d4d3e0b0a31ea4},
    {"Polaroid", 0xdecbb6f99a8cd952},
    {"Polka Dot", 0x338d913022818bed},
    {"PsychoFilter1", 0x5ffe6408af79353c},
    {"PsychoFilter2", 0x62a86ba4e01625f6},
    {"PsychoFilter3", 0xc416a6b59c9c25f1},
    {"Rainbow", 0x8a8797e6182baaeb},
    {"Retro Feeling-Burned", 0xda4658a0672d644b},
    {"Retro Feeling-Dodged", 0xee8c02aa7e32c5db},
    {"SmartBlackWhiteFilter1", 0x7d4e67d171318b3c},
    {"SmartBlackWhiteFilter2", 0xb202322b12339d17},
    {"SmartBlackWhiteFilter3", 0x7b6cc5e2caeb6c41},
    {"Smart Cold", 0xc1a8876c720040b1},
    {"Smart Sepia", 0xe3dfdfe99c3c2762},
    {"StreamFilter", 0x719cb8d1ddab6d1d},
    {"Semi Vintage Red", 0x5ce4b6ac77be57fc},
    {"Sea Tuneup", 0x6ffd4321d9e035fe},
    {"Sky Enhancer", 0x3c8f708805f1d81d},
    {"Soft Elegance", 0x721009d042996765},
    {"Soft Love", 0x19070fee453db7ce},
    {"Sunshine Beach", 0x9082f2ff93cf8935},
    {"Toaster", 0x3fe10772d4218d45},
    {"V-Random Color Band", 0x54ae34605acdd4d8},
    {"Water Exposure", 0x263af36513d7eab},
    {"XProll", 0xcb0f3305e114a79a},
};

// Runs every name in kFrozen on a 64x48 photograph-like picture. A failure reports the name and
// the checksum actually obtained. "Apply Image" and "Mono Emboss" share one value, in line with
// the shared-recipe test.
TEST(FilterCatalogue, FrozenResultsOnAPhotograph) {
    const Bitmap32 photo = test::MakePhotoLike(64, 48);
    for (const auto& [name, checksum] : kFrozen) {
        const std::uint64_t got = test::Checksum(ApplyFilter(photo, name));
        EXPECT_EQ(got, checksum) << name << ": 0x" << std::hex << got;
    }
}

// A photograph-like picture in few colours (eight levels a channel). Recipes that work out
// each colour once take that path on it, so the results below, frozen before any recipe
// did, hold them to the per-pixel results.
Bitmap32 FewColoursPicture() {
    // The mask 0xFFE0E0E0 keeps alpha and the top three bits of each colour channel. OR-ing in
    // 0x10 moves each channel to the middle of its 32-wide step; for example 0x7F becomes 0x60 |
    // 0x10 = 0x70.
    Bitmap32 picture = test::MakePhotoLike(80, 60, 5);
    for (std::size_t i = 0; i < picture.PixelCount(); ++i)
        picture.Bits()[i] = (picture.Bits()[i] & 0xFFE0E0E0u) | 0x00101010u;
    return picture;
}

// Holds one row for every catalogue name, including the gradient and sky families left out of
// kFrozen.
constexpr std::pair<std::string_view, std::uint64_t> kFrozenFewColours[] = {
    {"Original Image", 0x2e590a8c34787749},
    {"Apply Canvas", 0x789d967b3f6546b6},
    {"Apply Image", 0x68c073a52feb88f6},
    {"ArgentaFilter1", 0xa780b8fd4d049843},
    {"ArgentaFilter2", 0xa90b498195e75c7},
    {"ArgentaFilter3", 0x39de31ce4c34a369},
    {"AureaFilter", 0xd26f9b18a6ef1de8},
    {"Blue Breeze", 0x3787da6ffe6c402d},
    {"Blue Night", 0xf8ef5c0c50da56a9},
    {"Brannan", 0xd91ed5d0ce0736be},
    {"Broken Camera", 0x1fec76b71b127981},
    {"ContrastFilter1", 0x42c72abb4682722c},
    {"Cartoon", 0x678a7ea5b47543c9},
    {"Closer Black-White", 0x9dfe53e393c43142},
    {"Coffee", 0xd273f0408edfa9},
    {"Cold Colors", 0xdd5a4ff9293f4657},
    {"Color Emboss", 0x70ba3c498f881017},
    {"Color Sketch", 0xb08459ded39620a1},
    {"ColorfulGlowFilter", 0x3b8097144da3dedb},
    {"ContrastDesatFilter1", 0xa9c87e4cc97ff643},
    {"ContrastDesatFilter2", 0x84bf4b9a37c155b},
    {"ContrastDesatFilter3", 0x7975082ce47a0fe8},
    {"CopperFilter2", 0x62af18879b93353f},
    {"Copper", 0xb561ea34d1c7c151},
    {"Cross Processging2", 0x1cd8657c00dbde2c},
    {"Cross Processging", 0xe0124496945665e2},
    {"Diabolical", 0x207988ec1c94befc},
    {"DarkFilter", 0x84323bf7f8e46f1c},
    {"DarkFilter2", 0x4444f1f09ca503ef},
    {"DarkerHueFilter", 0xb444968b5a542d23},
    {"Dark Magic", 0x59332831c4ef6c40},
    {"DarkVintageFilter", 0x1e3f4a09e380d72d},
    {"Earlbird", 0xa2ac6e3c29df80ff},
    {"ExtremeVintageFilter1", 0xa68168acfc06d6ae},
    {"ExtremeVintageFilter2", 0xa8d97a7dc90c30f2},
    {"ExtremeVintageFilter3", 0xe7ec7cb237b5b2e4},
    {"FashionMagFilter3", 0x70a03e5cd11426a},
    {"Foliage", 0x3dd651adf8f8a495},
    {"Frost Bite", 0x215ee3ee8b32d36c},
    {"gotham", 0xff7dd5920eb796ff},
    {"GhostGlowFilter", 0xab0fedcd787b41d3},
    {"Green Night", 0xa887bb9a2da12186},
    {"Happy Tone", 0x15ca6dc2ab98707e},
    {"Hard Love", 0xf3755dd8052a0cc5},
    {"HDR Heavy", 0xb663947466d483b5},
    {"HDR Normal", 0x6eff6838d4012e2b},
    {"H-Random Color Band", 0xdca37bcecaed7b08},
    {"In Fection", 0xf70baba212993f1c},
    {"In Front Light", 0xa9b66e82f3bf3eed},
    {"Inkwell", 0x526277451c62d7c},
    {"kelvin", 0x28657bd204d2c3ef},
    {"Lomo", 0xb6512a57978a2a2},
    {"LodFilter", 0x57ab8bce92b5467c},
    {"LumaFilter", 0xf5623c2479033904},
    {"MagicFilter", 0xf5fe081093ab89ba},
    {"Missing Mile", 0x7f510b6d9853c134},
    {"Mono Emboss", 0x68c073a52feb88f6},
    {"Mono Sketch", 0x181b63b12ebd6177},
    {"Nashville", 0xa87bf8d30c1964dd},
    {"Night Film", 0x697c27471d937fbc},
    {"Old Photo", 0xff75547a7e25ff05},
    {"OldTonesFilter", 0xed27b06cf64ba24},
    {"OldSchoolFilter1", 0x66e4179b41dce943},
    {"OldSchoolFilter2", 0xaa051a26d29ac02b},
    {"OldSchoolFilter3", 0x4626eda8811b1b0f},
    {"Overall Mood Happyness", 0xb7d66d1d3d0af669},
    {"Overall Mood Sadness", 0xa45a1fb4b6e307de},
    {"Pencil", 0xb6d0e25a8c6c646a},
    {"Polaroid", 0x2dc880072f8da4e},
    {"Polka Dot", 0xf01e6d499a59944},
    {"PsychoFilter1", 0xb9941c546efb00f3},
    {"PsychoFilter2", 0xef4525a390d123a8},
    {"PsychoFilter3", 0x1bf6465d560567ee},
    {"Purple Summer", 0x8e3b3abb1524aef7},
    {"Rainbow", 0xae60d23431753a29},
    {"Regressive Noise", 0x4fd6f0f7a37e1df3},
    {"Retro Feeling-Burned", 0xb7c292c149764bb2},
    {"Retro Feeling-Dodged", 0x95eca850e6bd31a1},
    {"SmartBlackWhiteFilter1", 0x2934bc942b405dd3},
    {"SmartBlackWhiteFilter2", 0x2ca78e1135eb90fa},
    {"SmartBlackWhiteFilter3", 0x8911698d90aabce4},
    {"Smart Cold", 0x2ed780f5ef608523},
    {"Smart Sepia", 0xc22f9eb7c56e5ecb},
    {"StreamFilter", 0x658168c8596fe9ee},
    {"SoftPastelFilter", 0xacd50ee820484c8f},
    {"Semi Vintage Red", 0x8980514e362dafe1},
    {"Sea Tuneup", 0x4916ef6874c18a97},
    {"Sky Enhancer", 0x1a294ab23ba67c20},
    {"Soft Elegance", 0x4fd261403d19789f},
    {"Soft Love", 0x2666880cb95361b0},
    {"Sundown", 0xf553e222660e06c0},
    {"Sunlight", 0x8452974674888ba2},
    {"Sunshine Beach", 0x5414234b54ab9c89},
    {"Toaster", 0xa67fb25bd3644cc6},
    {"V-Random Color Band", 0xb4b4b7678aa2f87b},
    {"VintageFilter1", 0xeebac63a7d22f264},
    {"Water Exposure", 0xd63d342dc7fd6c1e},
    {"XProll", 0xa314a4d7ecbf8779},
    {"Yellow Burst", 0x2cc3a480863fe62e},
    {"YellowBreezeFilter", 0xeea74de0151a3b6e},
    {"BlossomFilter1", 0xd893980027f53a29},
    {"BlossomFilter2", 0xc2f3a627d090bd1e},
    {"BlossomFilter3", 0x215ffe9359b1d0dc},
    {"BlossomFilter4", 0xf1bfafe9106f5157},
    {"BlossomFilter5", 0x391405fb04ff736a},
};

TEST(FilterCatalogue, FrozenResultsOnAFewColouredPicture) {
    const Bitmap32 picture = FewColoursPicture();
    // The table must list as many rows as the catalogue has names, so a filter added without a
    // frozen value fails here.
    EXPECT_EQ(std::size(kFrozenFewColours), FilterNames().size());
    for (const auto& [name, checksum] : kFrozenFewColours) {
        const std::uint64_t got = test::Checksum(ApplyFilter(picture, name));
        EXPECT_EQ(got, checksum) << name << ": 0x" << std::hex << got;
    }
}

} // namespace
} // namespace ornell
