#include "filters/FilterCatalogue.h"
#include "filters/Recipe.h"

#include "PhotoLike.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace ornell {
namespace {

TBitmap32 Apply(const TBitmap32& picture, std::string_view name, std::uint64_t seed = 1) {
    TRandom random(seed);
    return ApplyFilterByName(picture, name, {random, false});
}

bool AllOpaque(const TBitmap32& b) {
    return std::all_of(b.Bits(), b.Bits() + b.PixelCount(),
                       [](TColor32 c) { return AlphaComponent(c) == 255; });
}

TEST(FilterCatalogue, NamesAndPreviews) {
    const auto names = FilterNames();
    const auto previews = PreviewFilterNames();
    EXPECT_EQ(names.size(), 105u);
    EXPECT_EQ(previews.size(), 103u);
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string_view name : previews) EXPECT_TRUE(unique.count(name)) << name;
    for (const std::string_view name : {"Original Image", "YellowBreezeFilter"})
        EXPECT_EQ(std::count(previews.begin(), previews.end(), name), 0) << name;
    EXPECT_TRUE(IsFilterName("gotham"));
    EXPECT_FALSE(IsFilterName("Gotham")) << "names match exactly, letter case included";
}

// Every name but "Original Image" has exactly one recipe, and every recipe a catalogue name.
TEST(FilterCatalogue, EveryNameHasOneRecipe) {
    std::map<std::string_view, int> recipes;
    for (const auto family :
         {CurvePresetRecipes, ToneRecipes, GradientLayerRecipes, TextureRecipes, SkyRecipes})
        for (const TRecipe& recipe : family()) ++recipes[recipe.name];
    for (const std::string_view name : FilterNames())
        EXPECT_EQ(recipes[name], name == "Original Image" ? 0 : 1) << name;
    EXPECT_EQ(recipes.size(), 105u) << "a recipe whose name is not in the catalogue";
}

TEST(FilterCatalogue, EveryFilterRunsOnAnyPictureAndGivesAnOpaqueResult) {
    TBitmap32 photo = test::MakePhotoLike(40, 30, 3);
    photo.SetPixel(5, 5, 0x00123456);
    for (const TBitmap32& picture :
         {photo, TBitmap32(1, 1, 0xFF808080), TBitmap32(), TBitmap32(7, 160, 0x80FF0000)})
        for (const std::string_view name : FilterNames()) {
            const TBitmap32 result = Apply(picture, name);
            const int frame = name == "gotham" ? 40 : 0;
            EXPECT_EQ(result.Width(), picture.Width() + frame) << name;
            EXPECT_EQ(result.Height(), picture.Height() + frame) << name;
            EXPECT_TRUE(AllOpaque(result)) << name;
            EXPECT_EQ(result.DrawMode, TDrawMode::dmOpaque);
        }
}

TEST(FilterCatalogue, OriginalAndUnknownNamesOnlyDropAlpha) {
    TBitmap32 picture = test::MakePhotoLike(9, 7);
    picture.SetPixel(2, 3, 0x40FF8000);
    picture.DrawMode = TDrawMode::dmBlend;
    TBitmap32 expected = picture;
    expected.DropAlpha();
    expected.DrawMode = TDrawMode::dmOpaque;
    for (const std::string_view name : {"Original Image", "No Such Filter", "original image", ""})
        EXPECT_EQ(Apply(picture, name), expected) << name;
}

TEST(FilterCatalogue, GothamAddsATwentyPixelBlackFrame) {
    const TBitmap32 result = Apply(test::MakePhotoLike(64, 60), "gotham");
    ASSERT_EQ(result.Width(), 104);
    ASSERT_EQ(result.Height(), 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 104; ++x) {
            const bool frame = x < 20 || y < 20 || x >= 84 || y >= 80;
            if (frame) {
                ASSERT_EQ(result.Pixel(x, y), 0xFF000000u) << x << "," << y;
            }
        }
    EXPECT_NE(result.Pixel(50, 50), 0xFF000000u);
}

TEST(FilterCatalogue, ApplyImageAndMonoEmbossAreOneRecipe) {
    const TBitmap32 photo = test::MakePhotoLike(50, 40);
    EXPECT_EQ(Apply(photo, "Apply Image"), Apply(photo, "Mono Emboss"));
    EXPECT_NE(Apply(photo, "Apply Image"), Apply(photo, "Original Image"));
}

// The radial vignette makes a uniform picture brightest in the middle and nearly black in
// the corners.
TEST(FilterCatalogue, LomoIsBrightestInTheMiddle) {
    const TBitmap32 result = Apply(TBitmap32(80, 60, Gray32(128)), "Lomo");
    const int middle = Intensity(result.Pixel(40, 30));
    for (std::size_t i = 0; i < result.PixelCount(); ++i)
        EXPECT_LE(Intensity(result.Bits()[i]), middle);
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{79, 0}, std::pair{0, 59}, std::pair{79, 59}})
        EXPECT_LT(Intensity(result.Pixel(x, y)), 12) << x << "," << y;
    EXPECT_GT(middle, 100);
}

TEST(FilterCatalogue, EarlbirdDarkensTheCornersMoreThanTheMiddle) {
    const TBitmap32 grey(80, 60, Gray32(160));
    const TBitmap32 result = Apply(grey, "Earlbird");
    EXPECT_LT(Intensity(result.Pixel(0, 0)) + 40, Intensity(result.Pixel(40, 30)));
}

// kelvin's orange mix on a black and a white picture, inside the frame mask.
TEST(FilterCatalogue, KelvinMixesInOrange) {
    EXPECT_EQ(Apply(TBitmap32(100, 100, 0xFF000000), "kelvin").Pixel(50, 50), Color32(127, 76, 0));
    EXPECT_EQ(Apply(TBitmap32(100, 100, 0xFFFFFFFF), "kelvin").Pixel(50, 50),
              Color32(255, 204, 127));
    // The mask's white border shows at the edges.
    EXPECT_GT(Intensity(Apply(TBitmap32(100, 100, 0xFF000000), "kelvin").Pixel(0, 50)), 240);
}

// Bands of 100 rows centred on a 250-row picture start at -75, 25, 125 and 225.
TEST(FilterCatalogue, RandomColourBandsAreCentred) {
    const TBitmap32 grey(30, 250, Gray32(128));
    const TBitmap32 h = Apply(grey, "H-Random Color Band", 7);
    for (int y = 1; y < 250; ++y) {
        const bool boundary = y == 25 || y == 125 || y == 225;
        EXPECT_EQ(h.Pixel(0, y) != h.Pixel(0, y - 1), boundary) << "row " << y;
        EXPECT_EQ(h.Pixel(29, y), h.Pixel(0, y));
    }
    const TBitmap32 v = Apply(TBitmap32(250, 30, Gray32(128)), "V-Random Color Band", 7);
    for (int x = 1; x < 250; ++x)
        EXPECT_EQ(v.Pixel(x, 0) != v.Pixel(x - 1, 0), x == 25 || x == 125 || x == 225)
            << "column " << x;
}

TEST(FilterCatalogue, BandsFollowTheSeedOrTheClock) {
    const TBitmap32 photo = test::MakePhotoLike(60, 300);
    EXPECT_EQ(Apply(photo, "H-Random Color Band", 5), Apply(photo, "H-Random Color Band", 5));
    EXPECT_NE(Apply(photo, "H-Random Color Band", 5), Apply(photo, "H-Random Color Band", 6));
    TRandom a(5), b(5);
    // The editor's way: reseeded from the clock, so the same generator state differs.
    EXPECT_NE(ApplyFilterByName(photo, "H-Random Color Band", {a, true}),
              ApplyFilterByName(photo, "H-Random Color Band", {b, false}));
}

TEST(FilterCatalogue, PolkaDotDrawsADiscPerMosaicCell) {
    TBitmap32 picture(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) picture.SetPixel(x, y, Color32(6 * x, 200, 12 * y));
    const TBitmap32 result = Apply(picture, "Polka Dot");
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

TEST(FilterCatalogue, CartoonKeepsFlatAndBlackPictures) {
    const TBitmap32 flat(30, 20, Color32(90, 160, 200));
    const TBitmap32 result = Apply(flat, "Cartoon");
    for (std::size_t i = 0; i < result.PixelCount(); ++i)
        for (const int shift : {0, 8, 16})
            ASSERT_NEAR((result.Bits()[i] >> shift) & 0xFF, (flat.Bits()[i] >> shift) & 0xFF, 2);
    EXPECT_EQ(Apply(TBitmap32(30, 20, 0xFF000000), "Cartoon"), TBitmap32(30, 20, 0xFF000000));
}

// Noise draws come from the generator handed over.
TEST(FilterCatalogue, NoiseFollowsTheGenerator) {
    const TBitmap32 photo = test::MakePhotoLike(40, 30);
    for (const std::string_view name : {"Old Photo", "Color Sketch"}) {
        EXPECT_EQ(Apply(photo, name, 3), Apply(photo, name, 3)) << name;
        EXPECT_NE(Apply(photo, name, 3), Apply(photo, name, 4)) << name;
    }
}

} // namespace
} // namespace ornell
