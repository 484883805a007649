#include "raster/FilmLook.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

Bitmap32 Film(const Bitmap32& source) {
    Bitmap32 out;
    FilmLookFilter().Apply(source, out);
    return out;
}

TEST(RFNDFilter, RedZeroStaysZeroAndAlphaIsKept) {
    Bitmap32 b(4, 1);
    b.SetPixel(0, 0, Rgba(0, 100, 50, 255));
    b.SetPixel(1, 0, Rgba(0, 255, 255, 77));
    b.SetPixel(2, 0, Rgba(0, 0, 0, 0));
    b.SetPixel(3, 0, Rgba(0, 180, 20, 200));
    const Bitmap32 out = Film(b);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(RedComponent(out.Pixel(x, 0)), 0) << x;
        EXPECT_EQ(AlphaComponent(out.Pixel(x, 0)), AlphaComponent(b.Pixel(x, 0))) << x;
    }
}

TEST(RFNDFilter, EmptySourceLeavesTheDestination) {
    Bitmap32 out(3, 3, 0xFF102030);
    FilmLookFilter().Apply(Bitmap32(), out);
    EXPECT_EQ(out, Bitmap32(3, 3, 0xFF102030));
}

// Frozen so that a change in any of its steps cannot pass unseen. Worked through by hand for
// the first pixel: red stretched by its darkness 200 -> 185, green 100 -> 92 and blue
// 50 -> 44 lifted; levels 185, 91, 21; -5; contrast 20 gives 184, 83, 8; twice +15
// saturation 192, 83, 0.
TEST(RFNDFilter, FrozenLook) {
    Bitmap32 b(4, 1);
    b.SetPixel(0, 0, Rgba(200, 100, 50));
    b.SetPixel(1, 0, Rgba(128, 128, 128));
    b.SetPixel(2, 0, Rgba(255, 255, 255));
    b.SetPixel(3, 0, Rgba(90, 200, 240));
    const Bitmap32 out = Film(b);
    const Color32 expected[] = {0xFFC05300, 0xFF007670, 0xFFFFF0C1, 0xFF00C0C0};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(out.Pixel(x, 0), expected[x]) << std::hex << out.Pixel(x, 0);
}

} // namespace
} // namespace ornell
