// The sky family's recipes without gradient layers: gradient maps, the channel mixer, noise
// and unsharp masking.

#include "PhotoLike.h"
#include "RecipeTesting.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::ApplyFilter;

int Brightness(Color32 c) {
    return RedComponent(c) + GreenComponent(c) + BlueComponent(c);
}

// Left half one grey, right half another.
Bitmap32 TwoTone(int width, int height, int left, int right) {
    Bitmap32 picture(width, height, Gray32(left));
    picture.FillRect({width / 2, 0, width, height}, Gray32(right));
    return picture;
}

// Only the red channel survives the monochrome mix, and sharpening a flat picture changes
// nothing: whatever green and blue were, one colour comes out, brighter for brighter red.
TEST(Diabolical, UniformRedGivesOneColourWhateverGreenAndBlue) {
    int previous = -1;
    for (int red : {20, 128, 235}) {
        Bitmap32 picture = test::MakePhotoLike(40, 30, 9);
        for (std::size_t i = 0; i < picture.PixelCount(); ++i)
            picture.Bits()[i] =
                (picture.Bits()[i] & 0xFF00FFFFu) | (static_cast<Color32>(red) << 16);
        const Bitmap32 out = ApplyFilter(picture, "Diabolical");
        for (std::size_t i = 0; i < out.PixelCount(); ++i)
            ASSERT_EQ(out.Bits()[i], out.Bits()[0]) << "red " << red << ", pixel " << i;
        EXPECT_GT(Brightness(out.Bits()[0]), previous) << "red " << red;
        previous = Brightness(out.Bits()[0]);
    }
}

TEST(RegressiveNoise, NoiseFollowsTheSeed) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40, 2);
    const Bitmap32 first = ApplyFilter(photo, "Regressive Noise", 7);
    EXPECT_EQ(ApplyFilter(photo, "Regressive Noise", 7), first);
    EXPECT_NE(ApplyFilter(photo, "Regressive Noise", 8), first);
}

// Red through gamma 0.25 rises, blue through gamma 2.36 sinks: grey turns warm, and the noise
// scatters it.
TEST(RegressiveNoise, GreyTurnsWarmAndGrainy) {
    const Bitmap32 out = ApplyFilter(Bitmap32(32, 32, Gray32(128)), "Regressive Noise");
    long red = 0, green = 0, blue = 0;
    for (std::size_t i = 0; i < out.PixelCount(); ++i) {
        red += RedComponent(out.Bits()[i]);
        green += GreenComponent(out.Bits()[i]);
        blue += BlueComponent(out.Bits()[i]);
    }
    EXPECT_GT(red, green);
    EXPECT_GT(green, blue);
    int distinct = 0;
    for (std::size_t i = 1; i < out.PixelCount(); ++i) distinct += out.Bits()[i] != out.Bits()[0];
    EXPECT_GT(distinct, static_cast<int>(out.PixelCount()) / 2);
}

// The map paints dark greys blue and light greys peach; soft-lit onto the picture it cools
// the shadows and warms the highlights.
TEST(CrossProcessing2, CoolShadowsWarmHighlights) {
    const Bitmap32 out = ApplyFilter(TwoTone(128, 32, 50, 215), "Cross Processging2");
    const Color32 dark = out.Pixel(10, 16), light = out.Pixel(118, 16);
    EXPECT_GT(BlueComponent(dark), RedComponent(dark) + 20);
    EXPECT_GT(RedComponent(light), BlueComponent(light) + 20);
}

// Unsharp masking leaves halos along an edge: darker than the dark side just before it,
// brighter than the light side just after it.
TEST(DarkVintageFilter, UnsharpMaskHalosAlongAnEdge) {
    const Bitmap32 out = ApplyFilter(TwoTone(128, 16, 80, 170), "DarkVintageFilter");
    EXPECT_EQ(out.Pixel(2, 8), out.Pixel(20, 8)) << "far from the edge nothing to sharpen";
    EXPECT_LT(Brightness(out.Pixel(62, 8)), Brightness(out.Pixel(10, 8)) - 3);
    EXPECT_GT(Brightness(out.Pixel(65, 8)), Brightness(out.Pixel(118, 8)) + 3);
}

} // namespace
} // namespace ornell
