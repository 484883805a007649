#include "raster/BoxBlur.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(BoxBlur, NoRadiusChangesNothing) {
    const Bitmap32 photo = test::MakePhotoLike(20, 10);
    for (int radius : {0, -3}) {
        Bitmap32 b = photo;
        BoxBlur(b, radius, 3);
        EXPECT_EQ(b, photo);
    }
}

TEST(BoxBlur, OneRowWorkedNumbers) {
    // Row of three opaque pixels 0, 90, 255 in red; radius 1, one pass, edges repeated:
    // windows (0,0,90), (0,90,255), (90,255,255).
    Bitmap32 b(3, 1);
    b.SetPixel(0, 0, Rgba(0, 0, 0));
    b.SetPixel(1, 0, Rgba(90, 0, 0));
    b.SetPixel(2, 0, Rgba(255, 0, 0));
    BoxBlur(b, 1, 1);
    EXPECT_EQ(b.Pixel(0, 0), Rgba(30, 0, 0));
    EXPECT_EQ(b.Pixel(1, 0), Rgba(115, 0, 0));
    EXPECT_EQ(b.Pixel(2, 0), Rgba(200, 0, 0));
}

TEST(BoxBlur, ColoursAreWeightedByAlpha) {
    // An opaque red pixel beside a transparent white one: the colour stays pure red, only
    // alpha spreads. A fully transparent area becomes transparent black.
    Bitmap32 b(2, 1);
    b.SetPixel(0, 0, 0xFFFF0000);
    b.SetPixel(1, 0, 0x00FFFFFF);
    BoxBlur(b, 1, 1);
    EXPECT_EQ(b.Pixel(0, 0), Rgba(255, 0, 0, 170)); // alphas 255, 255, 0
    EXPECT_EQ(b.Pixel(1, 0), Rgba(255, 0, 0, 85));

    Bitmap32 clear(4, 4, 0x00FFFFFF);
    BoxBlur(clear, 2, 3);
    EXPECT_EQ(clear, Bitmap32(4, 4, 0));
}

TEST(BoxBlur, FlatPictureStaysFlatAndRowsComeBeforeColumns) {
    Bitmap32 flat(9, 7, 0xFF336699);
    BoxBlur(flat, 3, 2);
    EXPECT_EQ(flat, Bitmap32(9, 7, 0xFF336699));

    // A single bright pixel spreads into a (2r+1)^2 square after one pass each way.
    Bitmap32 dot(7, 7, 0xFF000000);
    dot.SetPixel(3, 3, 0xFFFFFFFF);
    BoxBlur(dot, 1, 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool near = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1;
            EXPECT_EQ(RedComponent(dot.Pixel(x, y)), near ? 28 : 0) << x << "," << y; // 255/3/3
        }
}

} // namespace
} // namespace ornell
