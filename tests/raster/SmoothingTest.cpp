#include "raster/Antialias.h"
#include "raster/SplitBlur.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

std::vector<int> Reds(const Bitmap32& b) {
    std::vector<int> reds;
    for (std::size_t i = 0; i < b.PixelCount(); ++i) reds.push_back(RedComponent(b.Bits()[i]));
    return reds;
}

Bitmap32 FromReds(int w, int h, const std::vector<int>& reds) {
    Bitmap32 b(w, h);
    for (int i = 0; i < w * h; ++i) b.Bits()[i] = Rgba(reds[i], 0, 0, 4 * i);
    return b;
}

TEST(Smooth4, ReadsNeighboursAlreadySmoothedInThisPass) {
    // 4 x 3: only (1, 1) and (2, 1) are inside. (1, 1) = (10 + 40 + 80 + 120) >> 2 = 62;
    // (2, 1) then sees 62 on its left: (20 + 62 + 50 + 130) >> 2 = 65.
    Bitmap32 b = FromReds(4, 3, {0, 10, 20, 0, 40, 99, 80, 50, 0, 120, 130, 0});
    Smooth4(b, 1);
    EXPECT_EQ(Reds(b), (std::vector<int>{0, 10, 20, 0, 40, 62, 65, 50, 0, 120, 130, 0}));
    // Alpha is averaged too: (4 + 16 + 24 + 36) >> 2 = 20.
    EXPECT_EQ(AlphaComponent(b.Pixel(1, 1)), 20);
}

TEST(Smooth4, NoPassesOrNoInsideChangesNothing) {
    for (const auto& [w, h, passes] : {std::tuple{9, 7, 0}, {2, 9, 3}, {9, 2, 3}, {0, 0, 1}}) {
        const Bitmap32 photo = test::MakePhotoLike(w, h);
        Bitmap32 b = photo;
        Smooth4(b, passes);
        EXPECT_EQ(b, photo) << w << "x" << h;
    }
    const Bitmap32 photo = test::MakePhotoLike(9, 7);
    Bitmap32 b = photo;
    Smooth4(b, 5);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(b.Pixel(x, 0), photo.Pixel(x, 0));
        EXPECT_EQ(b.Pixel(x, 6), photo.Pixel(x, 6));
    }
}

TEST(SplitBlur, AveragesFourDiagonalPixelsInPlace) {
    // One row: the rows above and below fall back to the row itself. x = 1 sees the new 15.
    Bitmap32 b = FromReds(4, 1, {10, 20, 30, 40});
    SplitBlur(b, 1);
    EXPECT_EQ(Reds(b), (std::vector<int>{15, 22, 31, 35}));

    // 3 x 3 with amount 1: the centre takes its four diagonal neighbours, the top two
    // already blurred: (0, 0) became (100 + 0 + 0 + 7) >> 2 = 26 and (2, 0) became 15.
    Bitmap32 square = FromReds(3, 3, {100, 0, 40, 0, 7, 0, 60, 0, 200});
    SplitBlur(square, 1);
    EXPECT_EQ(RedComponent(square.Pixel(0, 0)), 26);
    EXPECT_EQ(RedComponent(square.Pixel(2, 0)), 15);
    EXPECT_EQ(RedComponent(square.Pixel(1, 1)), (26 + 60 + 15 + 200) >> 2);
}

TEST(SplitBlur, AmountZeroNegativeOrBeyondThePictureChangesNothing) {
    const Bitmap32 photo = test::MakePhotoLike(10, 6);
    for (int amount : {0, -2, 10, 1000000}) {
        Bitmap32 b = photo;
        SplitBlur(b, amount);
        EXPECT_EQ(b, photo) << amount;
    }
}

} // namespace
} // namespace ornell
