#include "raster/PerColour.h"

#include "raster/BlendModes.h"
#include "raster/ColorAdjustments.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>
#include <string>

namespace ornell {
namespace {

// Steps whose result depends on each pixel's whole value: a composite blend of a
// half-transparent colour changes alpha by the pixel's own alpha.
void Steps(Bitmap32& picture) {
    AdjustHSLPercent(picture, kModelHSL, 110, 70, 120);
    ApplyGamma(picture, 0.7f);
    BlendColour(picture, Rgba(200, 90, 30, 140), BlendMode::Multiply, 200);
}

// `count` colours spread over the whole colour cube, black and white among them, repeated
// over a picture of `width` × `height`.
Bitmap32 RepeatedColours(int width, int height, int count) {
    Bitmap32 picture(width, height);
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i % count);
        picture.Bits()[i] = 0xFF000000u | (k == 1 ? 0xFFFFFFu : (k * 2654435761u) & 0xFFFFFFu);
    }
    return picture;
}

Bitmap32 WithAlpha(Bitmap32 picture, int alpha, bool everyThirdOpaque = false) {
    for (std::size_t i = 0; i < picture.PixelCount(); ++i)
        picture.Bits()[i] =
            SetAlpha(picture.Bits()[i], everyThirdOpaque && i % 3 == 0 ? 255 : alpha);
    return picture;
}

// A photograph with each channel in sixteen levels.
Bitmap32 PhotographInFewColours() {
    Bitmap32 picture = test::MakePhotoLike(200, 150, 3, true);
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) picture.Bits()[i] &= 0xFFF0F0F0u;
    return picture;
}

Bitmap32 AllDistinct() {
    Bitmap32 picture(128, 96);
    for (std::size_t i = 0; i < picture.PixelCount(); ++i)
        picture.Bits()[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 40503u);
    return picture;
}

TEST(ApplyPerColour, EqualsTheStepsOnEveryPixel) {
    struct TestCase {
        std::string name;
        Bitmap32 picture;
        bool perColour; // whether the steps may run on fewer pixels than the picture has
    };
    const TestCase cases[] = {
        {"photograph in few colours", PhotographInFewColours(), true},
        {"colours filling more than one palette row", RepeatedColours(300, 200, 1500), true},
        {"one half-transparent alpha", WithAlpha(RepeatedColours(90, 70, 300), 100), true},
        {"alpha differing between pixels", WithAlpha(RepeatedColours(90, 70, 300), 100, true),
         false},
        {"mostly distinct colours", AllDistinct(), false},
        {"one pixel", Bitmap32(1, 1, Rgba(10, 20, 30)), false},
    };
    for (const TestCase& c : cases) {
        Bitmap32 expected = c.picture;
        Steps(expected);
        Bitmap32 got = c.picture;
        std::size_t largest = 0;
        ApplyPerColour(got, [&](Bitmap32& colours) {
            largest = std::max(largest, colours.PixelCount());
            Steps(colours);
        });
        EXPECT_EQ(got, expected) << c.name;
        EXPECT_EQ(largest < c.picture.PixelCount(), c.perColour) << c.name;
    }
}

// A step that changes the size is no per-colour step; the picture still gets its result.
TEST(ApplyPerColour, StepsThatResizeRunOnThePicture) {
    const Bitmap32 picture = RepeatedColours(90, 70, 300);
    auto grow = [](Bitmap32& b) {
        Bitmap32 bigger(b.Width() + 2, b.Height() + 2, Rgba(1, 2, 3));
        bigger.Draw(1, 1, b);
        b = std::move(bigger);
    };
    Bitmap32 expected = picture, got = picture;
    grow(expected);
    ApplyPerColour(got, grow);
    EXPECT_EQ(got, expected);
}

TEST(ApplyPerColour, EmptyPictureRunsNothing) {
    Bitmap32 empty;
    bool ran = false;
    ApplyPerColour(empty, [&](Bitmap32&) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(empty.Empty());
}

} // namespace
} // namespace ornell
