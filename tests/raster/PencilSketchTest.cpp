/*
 * Tests PencilSketch, which turns a picture into grey strokes on paper of grey 245. Flat areas
 * become paper, edges become darker grey, alpha carries over, and the radius is kept within 1..20.
 */
#include "raster/PencilSketch.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

Bitmap32 Sketch(const Bitmap32& source, int radius) {
    Bitmap32 out;
    PencilSketch(source, out, radius);
    return out;
}

TEST(PencilSketch, UniformPicturesBecomePaperAt245) {
    // Each uniform colour, half-transparent red included, gives paper with the source's alpha,
    // since a flat picture has no edges.
    for (Color32 c : {0xFF808080u, 0xFF2060A0u, 0xFFFFFFFFu, 0x80FF0000u}) {
        const Bitmap32 out = Sketch(Bitmap32(30, 20, c), 2);
        EXPECT_EQ(out, Bitmap32(30, 20, Gray32(245, AlphaComponent(c)))) << std::hex << c;
    }
}

TEST(PencilSketch, EdgesBecomeDarkStrokesOnPaper) {
    Bitmap32 square(60, 60, 0xFFFFFFFF);
    square.FillRect({20, 20, 40, 40}, 0xFF303030);
    const Bitmap32 out = Sketch(square, 2);
    EXPECT_EQ(out.Pixel(5, 5), Gray32(245)) << "far from the square: paper";
    EXPECT_EQ(out.Pixel(30, 30), Gray32(245)) << "inside the flat square: paper as well";
    // (20, 30) lies on the square's left edge, while (30, 30) is inside the flat fill.
    EXPECT_LT(RedComponent(out.Pixel(20, 30)), 150) << "the square's edge is drawn";
    for (std::size_t i = 0; i < out.PixelCount(); ++i) {
        const Color32 c = out.Bits()[i];
        ASSERT_EQ(RedComponent(c), GreenComponent(c)) << "grey";
        ASSERT_EQ(RedComponent(c), BlueComponent(c)) << "grey";
        ASSERT_LE(RedComponent(c), 245);
    }
}

TEST(PencilSketch, RadiusIsKeptWithin1To20) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40);
    // Radius 0 must match 1 and 99 must match 20, while 1 and 5 must differ, so the radius takes
    // effect inside the range.
    EXPECT_EQ(Sketch(photo, 0), Sketch(photo, 1));
    EXPECT_EQ(Sketch(photo, 99), Sketch(photo, 20));
    EXPECT_NE(Sketch(photo, 1), Sketch(photo, 5));
}

} // namespace
} // namespace ornell
