/*
 * Checks quarter turns: where each pixel lands on a 7 × 4 picture turned both ways, and that
 * turning back, or turning four times clockwise, gives the original picture with its draw
 * settings.
 */
#include "raster/Rotate.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(RotateQuarterTurn, PixelsGoWhereTheQuarterTurnsSay) {
    const Bitmap32 picture = test::MakePhotoLike(7, 4);
    const Bitmap32 cw = RotateQuarterTurn(picture, true), ccw = RotateQuarterTurn(picture, false);
    ASSERT_EQ(cw.Width(), 4);
    ASSERT_EQ(cw.Height(), 7);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            // Clockwise, (x, y) lands at (height − 1 − y, x): pixel (0, 0) goes to (3, 0).
            EXPECT_EQ(cw.Pixel(4 - 1 - y, x), picture.Pixel(x, y));
            EXPECT_EQ(ccw.Pixel(y, 7 - 1 - x), picture.Pixel(x, y));
        }
}

TEST(RotateQuarterTurn, TurnsUndoThemselvesAndKeepTheDrawSettings) {
    Bitmap32 picture = test::MakePhotoLike(9, 5, 3);
    // The draw settings are set before the turns so that the equality checks after the round trips
    // take them in as well.
    picture.drawMode = DrawMode::Blend;
    picture.masterAlpha = 90;
    EXPECT_EQ(RotateQuarterTurn(RotateQuarterTurn(picture, true), false), picture);
    EXPECT_EQ(
        RotateQuarterTurn(
            RotateQuarterTurn(RotateQuarterTurn(RotateQuarterTurn(picture, true), true), true),
            true),
        picture);
}

} // namespace
} // namespace ornell
