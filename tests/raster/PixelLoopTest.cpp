/*
 * Checks the default form of MapColours against MapColours<false> on a photo-like bitmap whose
 * alpha varies. It does this for both alpha sources, and each result pixel must be Scramble's
 * colour with alpha taken from the source or from the destination. The in-place overload must keep
 * each pixel's own alpha.
 */
#include "raster/PixelLoop.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// A colour-only op: each colour's result must come out whatever the table remembered
// before, with the alpha the caller asked for.
Color32 Scramble(Color32 c) {
    return Rgba(GreenComponent(c) ^ 0x5A, (RedComponent(c) * 7) & 0xFF, BlueComponent(c) / 2);
}

TEST(MapColours, RememberedResultsEqualThePlainOp) {
    Bitmap32 source = test::MakePhotoLike(300, 200, 4, true);
    // Every seventh pixel gets alpha i % 256 (pixel 7 gets 7), so equal colours can carry
    // different alphas.
    for (int i = 0; i < 300 * 200; i += 7) source.Bits()[i] = SetAlpha(source.Bits()[i], i % 256);
    Bitmap32 dest(300, 200, 0x80000000);
    // fromSource picks where each result's alpha comes from: false means dest's 0x80, true means
    // the source pixel's.
    for (const bool fromSource : {false, true}) {
        Bitmap32 remembered = dest, plain = dest;
        MapColours(source, remembered, fromSource, Scramble);
        MapColours<false>(source, plain, fromSource, Scramble);
        EXPECT_EQ(remembered, plain);
        for (int i = 0; i < 300 * 200; i += 13) {
            const Color32 alphaFrom = fromSource ? source.Bits()[i] : dest.Bits()[i];
            ASSERT_EQ(remembered.Bits()[i],
                      SetAlpha(Scramble(source.Bits()[i]), AlphaComponent(alphaFrom)));
        }
    }
    Bitmap32 inPlace = source;
    MapColours(inPlace, Scramble);
    for (std::size_t i = 0; i < inPlace.PixelCount(); ++i)
        ASSERT_EQ(inPlace.Bits()[i],
                  SetAlpha(Scramble(source.Bits()[i]), AlphaComponent(source.Bits()[i])));
}

} // namespace
} // namespace ornell
