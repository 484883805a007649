#include "filters/FilterSteps.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using namespace filters;

// The row-by-row form against the plain one: every pixel through the blends in order, each
// blend reading a colour, the layer, the pixel as it is, or the pixel as it was.
TEST(EachPixel, EqualsBlendingEveryPixelInTurn) {
    Bitmap32 picture = test::MakePhotoLike(53, 31, 5);
    // Translucent rows and pixels take the general composite, opaque rows the fast one.
    for (int x = 0; x < picture.Width(); ++x)
        picture.SetPixel(x, 7, SetAlpha(picture.Pixel(x, 7), 90));
    picture.SetPixel(20, 12, SetAlpha(picture.Pixel(20, 12), 0));
    Bitmap32 layer = test::MakePhotoLike(53, 31, 6);
    for (int y = 0; y < layer.Height(); ++y)
        layer.SetPixel(y, y, SetAlpha(layer.Pixel(y, y), static_cast<std::uint8_t>(y * 8)));
    const Color32 tint = Rgba(200, 120, 40, 180);

    Bitmap32 expected = picture;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            Color32& p = expected.ScanLine(y)[x];
            const Color32 before = p;
            CompositeBlend(M::Hue, tint, p, 140);
            CompositeBlend(M::SoftLight, layer.Pixel(x, y), p, 200);
            CompositeBlend(M::Overlay, p, p, 77);
            CompositeBlend(M::Difference, before, p, 255);
        }
    EachPixel(picture, {WithColour(tint, M::Hue, 140), WithLayer(layer, M::SoftLight, 200),
                        WithItself(M::Overlay, 77), WithBefore(M::Difference, 255)});
    EXPECT_EQ(picture, expected);
}

} // namespace
} // namespace ornell
