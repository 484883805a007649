/*
 * Checks the quarter turns of a TBitmap32: which position each pixel moves to, and that turns undo
 * each other and keep DrawMode and MasterAlpha.
 */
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
            // Clockwise, pixel (x, y) of a 7 x 4 picture moves to (3 - y, x). For example, (0, 0)
            // goes to (3, 0). Anticlockwise, it moves to (y, 6 - x).
            EXPECT_EQ(cw.Pixel(4 - 1 - y, x), picture.Pixel(x, y));
            EXPECT_EQ(ccw.Pixel(y, 7 - 1 - x), picture.Pixel(x, y));
        }
}

TEST(BitmapTurns, TurnsUndoThemselvesAndKeepTheDrawSettings) {
    TBitmap32 picture = test::MakePhotoLike(9, 5, 3);
    picture.DrawMode = TDrawMode::dmBlend;
    picture.MasterAlpha = 90;
    EXPECT_EQ(TurnedAnticlockwise(TurnedClockwise(picture)), picture);
    // Four clockwise turns are a full turn and must give back the same picture.
    EXPECT_EQ(TurnedClockwise(TurnedClockwise(TurnedClockwise(TurnedClockwise(picture)))), picture);
}

} // namespace
} // namespace ornell
