#include "collage/CoverScaling.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kBlue = 0xFF0000FF;

TEST(CoverScalingTest, ThePictureCoversTheCanvasAndIsCutAroundItsMiddle) {
    struct Case {
        int pictureWidth, pictureHeight, canvasWidth, canvasHeight;
        CoverPlacement expected;
    };
    const Case cases[] = {
        {300, 200, 100, 100, {150, 100, 25, 0}}, // wider: cut left and right
        {200, 300, 100, 100, {100, 150, 0, 25}}, // taller: cut top and bottom
        {50, 50, 100, 200, {200, 200, 50, 0}},   // smaller: scaled up
        {640, 480, 320, 240, {320, 240, 0, 0}},  // the same shape
        {1920, 1080, 1280, 1024, {1820, 1024, 270, 0}},
        {3000, 4000, 1366, 768, {1366, 1821, 0, 526}},
        {101, 100, 100, 100, {101, 100, 0, 0}}, // one column too many, cut on the right
        // 650.5 and 148.5 pixels wide: halves go to the even neighbour.
        {1301, 200, 640, 100, {650, 100, 5, 0}},
        {300, 200, 101, 99, {148, 99, 24, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceCovering(c.pictureWidth, c.pictureHeight, c.canvasWidth, c.canvasHeight),
                  c.expected)
            << c.pictureWidth << " x " << c.pictureHeight << " on " << c.canvasWidth << " x "
            << c.canvasHeight;
}

TEST(CoverScalingTest, TheCanvasShowsTheMiddleOfTheScaledPicture) {
    // Scaled to 150 x 100 and cut 25 pixels from the left: the red half ends at x = 50.
    Bitmap32 picture(300, 200, kRed);
    picture.FillRect({150, 0, 300, 200}, kBlue);
    Bitmap32 canvas(100, 100, 0);
    DrawCovering(canvas, picture);
    for (int x : {0, 10, 47}) EXPECT_EQ(canvas.Pixel(x, 50), kRed) << x;
    for (int x : {53, 90, 99}) EXPECT_EQ(canvas.Pixel(x, 50), kBlue) << x;
    EXPECT_EQ(canvas.Pixel(10, 0), kRed);
    EXPECT_EQ(canvas.Pixel(90, 99), kBlue);
}

TEST(CoverScalingTest, APictureOfTheCanvasSizeIsCopiedAsItIs) {
    Bitmap32 picture(4, 3, kRed);
    picture.SetPixel(1, 1, 0x80123456);
    Bitmap32 canvas(4, 3, 0);
    DrawCovering(canvas, picture);
    EXPECT_EQ(canvas, picture);
}

} // namespace
} // namespace ornell
