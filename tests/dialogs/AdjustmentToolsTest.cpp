/*
 * Runs the per-pixel adjustment tools at the ends of their ranges on an empty picture and on
 * single-pixel, single-column and single-row pictures.
 */
#include "dialogs/BrightnessContrastSettings.h"
#include "dialogs/ColorBalanceSettings.h"
#include "dialogs/HueSaturationSettings.h"

#include "PhotoLike.h"

#include <functional>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Colour balance settings with every entry of every range set to one value, plus the luminosity
// flag.
ColorBalanceSettings everyValue(int value, bool preserveLuminosity) {
    ColorBalanceSettings settings;
    for (auto& range : settings.values) range.fill(value);
    settings.preserveLuminosity = preserveLuminosity;
    return settings;
}

// Per-pixel tools at the ends of their ranges on pictures of one pixel, one row or one
// column: the size is kept and each pixel comes out as it would alone.
TEST(AdjustmentTools, TinyPicturesAtTheEndsOfTheRanges) {
    using Apply = std::function<Bitmap32(const Bitmap32&)>;
    // Wraps any settings type that has apply(picture, 1) into one callable type, so different
    // tools fit in one table.
    auto tool = [](auto settings) -> Apply {
        return [settings](const Bitmap32& picture) { return settings.apply(picture, 1); };
    };
    const std::pair<const char*, Apply> tools[] = {
        {"brightness/contrast +", tool(BrightnessContrastSettings{100, 100})},
        {"brightness/contrast -", tool(BrightnessContrastSettings{-100, -100})},
        {"hue/saturation HSL", tool(HueSaturationSettings{HueModel::HSL, 180, 128, 128})},
        {"hue/saturation HSV", tool(HueSaturationSettings{HueModel::HSV, -180, -128, -128})},
        {"colour balance +", tool(everyValue(100, true))},
        {"colour balance -", tool(everyValue(-100, false))},
    };
    for (const auto& [name, apply] : tools) {
        // An empty picture must come back empty.
        EXPECT_TRUE(apply(Bitmap32()).Empty()) << name;
        for (const auto& [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}}) {
            const Bitmap32 picture = test::MakePhotoLike(w, h, 3);
            const Bitmap32 out = apply(picture);
            ASSERT_EQ(out.Width(), w) << name;
            ASSERT_EQ(out.Height(), h) << name;
            // Each pixel is compared with the tool's result on a 1 x 1 picture of that pixel
            // alone, which holds only when no output pixel depends on its neighbours or on the
            // picture's size.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(out.Pixel(x, y),
                              apply(Bitmap32(1, 1, picture.Pixel(x, y))).Pixel(0, 0))
                        << name << " at " << x << "," << y;
        }
    }
}

} // namespace
} // namespace ornell
