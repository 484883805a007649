// The gradient-layer recipes and the sun, sky and night recipes: what every one of them does on
// odd sizes, where its gradient layers show, and a frozen result of each.

#include "filters/FilterCatalogue.h"
#include "filters/GradientLayerFilters.h"
#include "filters/SkyFilters.h"

#include "PhotoLike.h"
#include "RecipeTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace ornell {
namespace {

using test::ApplyFilter;
using test::Checksum;

// Each recipe with its output on test::MakePhotoLike(64, 48), frozen so that no later change
// moves a result silently. "Regressive Noise" draws its noise from a generator seeded with 1.
struct Frozen {
    std::string_view name;
    std::uint64_t checksum;
};
constexpr Frozen kFrozen[] = {
    {"Copper", 0xecf820eb24d3aa25},
    {"CopperFilter2", 0x6ca2207934f21d05},
    {"DarkFilter", 0x57ad5592780a8f07},
    {"DarkFilter2", 0xc14956a26b997d58},
    {"DarkerHueFilter", 0xfc5ecd481e6e7356},
    {"OldTonesFilter", 0xc6930debb3ab9311},
    {"VintageFilter1", 0x9598b7321f083a34},
    {"SoftPastelFilter", 0x4f3d491747f6d4a1},
    {"YellowBreezeFilter", 0x2ab754a7f1451a38},
    {"BlossomFilter1", 0x4852c0688cba745e},
    {"BlossomFilter2", 0x544d58d4c14f05d4},
    {"BlossomFilter3", 0xc3953d080182323e},
    {"BlossomFilter4", 0x839171bc41eb7670},
    {"BlossomFilter5", 0xfc658fbba3e9f2fa},
    {"Yellow Burst", 0x8c2d98547463001e},
    {"Purple Summer", 0x84a8dcc9e09d269e},
    {"Sunlight", 0x8fe20af7f0918986},
    {"Sundown", 0xf20e8b08319ef996},
    {"Cold Colors", 0x7b06877909a9e3cb},
    {"Blue Breeze", 0xa2ae978977be09e7},
    {"Blue Night", 0x922445f99f01a73d},
    {"Green Night", 0x502cb8dda908bbfd},
    {"Dark Magic", 0xf7c894450582f874},
    {"DarkVintageFilter", 0x17b510e34e19497},
    {"Cross Processging2", 0xb81490821a273c6f},
    {"Diabolical", 0x56c7ed8870a2193},
    {"Regressive Noise", 0x8ae2e1c26e112c70},
};

TEST(GradientRecipes, FrozenResultsOnAPhotograph) {
    const Bitmap32 photo = test::MakePhotoLike(64, 48);
    Bitmap32 unchanged = photo;
    unchanged.DropAlpha();
    for (const Frozen& recipe : kFrozen) {
        ASSERT_TRUE(IsFilterName(recipe.name)) << recipe.name;
        const Bitmap32 out = ApplyFilter(photo, recipe.name);
        EXPECT_NE(out, unchanged) << recipe.name << " left the picture as it was";
        EXPECT_EQ(Checksum(out), recipe.checksum)
            << recipe.name << ": 0x" << std::hex << Checksum(out);
    }
}

// Gradients on tiny pictures may paint nothing; every step must still run, and a picture
// without pixels stays without pixels.
TEST(GradientRecipes, RunOnEmptyTinyAndVeryWidePictures) {
    const Bitmap32 pictures[] = {Bitmap32(), Bitmap32(1, 1, Rgba(200, 120, 40)),
                                 Bitmap32(2, 3, Gray32(90)), test::MakePhotoLike(300, 6, 4)};
    for (const Frozen& recipe : kFrozen)
        for (const Bitmap32& picture : pictures) {
            const Bitmap32 out = ApplyFilter(picture, recipe.name);
            EXPECT_EQ(out.Width(), picture.Width()) << recipe.name;
            EXPECT_EQ(out.Height(), picture.Height()) << recipe.name;
        }
}

// On a uniform picture everything but the gradient layers treats each pixel alike, so what
// differs between two places is the layers' doing: each case names a place where its
// gradients make the picture brighter (or warmer, or redder) than at a second place.
TEST(GradientRecipes, GradientLayersShowWhereTheyAreCentredAndSwept) {
    enum Measure { Brightness, RedOverBlue, RedOverGreen };
    struct Case {
        std::string_view name;
        const char* why;
        Color32 input;
        double moreX, moreY, lessX, lessY; // fractions of the width and height
        Measure measure;
    };
    const Color32 grey = Gray32(128), tan = Rgba(150, 120, 100);
    const Case cases[] = {
        {"Copper", "white core, dark green rim", grey, 0.5, 0.5, 0.02, 0.03, Brightness},
        {"CopperFilter2", "white core, dark green rim", grey, 0.5, 0.5, 0.02, 0.03, Brightness},
        {"DarkFilter", "orange core, green rim, as hues", tan, 0.5, 0.5, 0.02, 0.03, RedOverGreen},
        {"DarkFilter2", "umber vignettes", grey, 0.5, 0.5, 0.02, 0.03, Brightness},
        {"DarkerHueFilter", "leaf green above left of the middle", grey, 0.352, 0.291, 0.98, 0.97,
         Brightness},
        {"OldTonesFilter", "leaf green above left of the middle", grey, 0.352, 0.291, 0.98, 0.97,
         Brightness},
        {"VintageFilter1", "blush toward the upper right, brown toward the lower left", grey, 0.73,
         0.17, 0.12, 0.97, Brightness},
        {"SoftPastelFilter", "white glow beyond the upper right corner", grey, 0.97, 0.03, 0.03,
         0.97, Brightness},
        {"YellowBreezeFilter", "screened glow at the right edge", grey, 0.97, 0.5, 0.03, 0.5,
         Brightness},
        {"BlossomFilter1", "blush at 30 % of the sweep, brown at 83 %", grey, 0.70, 0.23, 0.18,
         0.95, Brightness},
        {"BlossomFilter2", "blush at 30 % of the sweep, brown at 83 %", grey, 0.44, 0.67, 0.97,
         0.03, Brightness},
        {"BlossomFilter3", "blush at 30 % of the sweep, brown at 83 %", grey, 0.70, 0.23, 0.18,
         0.95, Brightness},
        {"BlossomFilter4", "white glow near the top", grey, 0.66, 0.16, 0.03, 0.97, Brightness},
        {"Yellow Burst", "pale glow in the middle", grey, 0.5, 0.5, 0.02, 0.03, Brightness},
        {"Purple Summer", "pink from the upper right, golden haze", grey, 0.97, 0.03, 0.03, 0.97,
         RedOverBlue},
        {"Sunlight", "orange dusk glow at the upper right", grey, 0.79, 0.26, 0.03, 0.97,
         RedOverBlue},
        {"Sundown", "orange dusk glow at the upper right", grey, 0.79, 0.26, 0.03, 0.97,
         RedOverBlue},
        {"Cold Colors", "pale blue core above right of the middle", grey, 0.615, 0.348, 0.02, 0.97,
         Brightness},
        {"Blue Breeze", "rust at the upper right, blue-grey at the lower left", grey, 0.97, 0.03,
         0.03, 0.97, RedOverBlue},
        {"Blue Night", "green shade and blue glow near the middle", grey, 0.6, 0.455, 0.02, 0.03,
         Brightness},
        {"Green Night", "green shade near the middle", grey, 0.6, 0.455, 0.02, 0.03, Brightness},
        {"Dark Magic", "dark purple vignette", grey, 0.5, 0.5, 0.02, 0.03, Brightness},
    };
    for (const Case& c : cases) {
        const int w = 96, h = 64;
        const Bitmap32 out = ApplyFilter(Bitmap32(w, h, c.input), c.name);
        auto measure = [&](double fx, double fy) {
            const Color32 p = out.Pixel(static_cast<int>(fx * w), static_cast<int>(fy * h));
            const int r = RedComponent(p), g = GreenComponent(p), b = BlueComponent(p);
            return c.measure == Brightness ? r + g + b : c.measure == RedOverBlue ? r - b : r - g;
        };
        EXPECT_GT(measure(c.moreX, c.moreY), measure(c.lessX, c.lessY) + 8)
            << c.name << ": " << c.why;
    }
}

// The reach of a gradient is measured against the shorter side: on a wide strip the discs
// stay within a few heights of their centres, and the left and right edges, far beyond them,
// look alike.
TEST(GradientRecipes, RadialReachFollowsTheShortSide) {
    for (std::string_view name :
         {"Copper", "DarkerHueFilter", "Cold Colors", "Blue Night", "BlossomFilter4"}) {
        const int w = 240, h = 16;
        const Bitmap32 out = ApplyFilter(Bitmap32(w, h, Rgba(140, 130, 110)), name);
        int touchedColumns = 0;
        for (int x = 0; x < w; ++x) {
            bool touched = false;
            for (int y = 0; y < h; ++y) touched = touched || out.Pixel(x, y) != out.Pixel(0, y);
            touchedColumns += touched;
        }
        EXPECT_GT(touchedColumns, 0) << name;
        EXPECT_LE(touchedColumns, 5 * h) << name;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(out.Pixel(0, y), out.Pixel(w - 1, y)) << name << " row " << y;
    }
}

// Recipes written as another with some steps changed give the other's pixels once those steps
// are made the same again.
TEST(GradientRecipes, VariantsDifferOnlyInTheirListedSteps) {
    using namespace filters;
    struct Case {
        std::string_view variant, original;
        std::function<void(Bitmap32&)> variantMadeEqual;
    };
    const Case cases[] = {
        {"Sundown", "Sunlight",
         [](Bitmap32& P) {
             SunLook look = SundownLook();
             look.firstCurve = "Sunlight1";
             look.sweepAngle = -44;
             look.sweepOpacity = 120;
             look.duskAngle = 45.9;
             look.duskOpacity = 77;
             look.hazeOpacity = 99;
             look.lastCurve = "Sunlight2";
             look.blueDifference = false;
             ApplySunLook(P, look);
         }},
        {"Green Night", "Blue Night",
         [](Bitmap32& P) {
             NightLook look = GreenNightLook();
             look.firstCurve = "BlueNight1";
             look.blueGlow = true;
             look.secondCurve = "BlueNight2";
             ApplyNightLook(P, look);
         }},
        {"OldTonesFilter", "DarkerHueFilter",
         [](Bitmap32& P) {
             DarkerHueLook look = OldTones();
             look.curve = "DarkerHue";
             look.shadeFrom = 0.12;
             look.shadeOpacity = 222;
             look.oliveOpacity = 176;
             look.blueHue = true;
             ApplyDarkerHueLook(P, look);
         }},
    };
    const Bitmap32 photo = test::MakePhotoLike(80, 50, 3);
    for (const Case& c : cases) {
        const Bitmap32 original = ApplyFilter(photo, c.original);
        EXPECT_NE(ApplyFilter(photo, c.variant), original) << c.variant;
        Bitmap32 madeEqual = photo;
        c.variantMadeEqual(madeEqual);
        madeEqual.DropAlpha();
        EXPECT_EQ(madeEqual, original) << c.variant;
    }
}

} // namespace
} // namespace ornell
