#include "collage/BitmapTurns.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(BitmapTurns, PixelsGoWhereTheQuarterTurnsSay) {
    const TBitmap32 picture = test::MakePhotoLike(7, 4);
    const TBitmap32 cw = TurnedClockwise(picture), ccw = TurnedAnticlockwise(picture);
    ASSERT_EQ(cw.Width(), 4);
    ASSERT_EQ(cw.Height(), 7);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(cw.Pixel(4 - 1 - y, x), picture.Pixel(x, y));
            EXPECT_EQ(ccw.Pixel(y, 7 - 1 - x), picture.Pixel(x, y));
        }
}

TEST(BitmapTurns, TurnsAndMirrorsUndoThemselves) {
    TBitmap32 picture = test::MakePhotoLike(9, 5, 3);
    picture.DrawMode = TDrawMode::dmBlend;
    picture.MasterAlpha = 90;
    EXPECT_EQ(TurnedAnticlockwise(TurnedClockwise(picture)), picture);
    EXPECT_EQ(TurnedClockwise(TurnedClockwise(TurnedClockwise(TurnedClockwise(picture)))), picture);
    TBitmap32 mirrored = picture;
    MirrorHorizontally(mirrored);
    EXPECT_EQ(mirrored.Pixel(0, 2), picture.Pixel(8, 2));
    MirrorHorizontally(mirrored);
    EXPECT_EQ(mirrored, picture);
    MirrorVertically(mirrored);
    EXPECT_EQ(mirrored.Pixel(3, 0), picture.Pixel(3, 4));
    EXPECT_EQ(mirrored.Pixel(3, 2), picture.Pixel(3, 2)) << "the middle row stays";
    MirrorVertically(mirrored);
    EXPECT_EQ(mirrored, picture);
}

} // namespace
} // namespace ornell
