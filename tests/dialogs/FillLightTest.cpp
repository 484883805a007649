#include "dialogs/FillLight.h"
#include "PhotoLike.h"
#include "raster/BlendModes.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// The brightened, high-contrast copy of one opaque or translucent pixel, worked out by hand:
// +80, then each channel moved from 127 by 300/255 of its distance.
Color32 LitCopy(Color32 p) {
    Color32 result = p & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int c = std::min(255, static_cast<int>((p >> shift) & 0xFF) + 80);
        const int d = std::abs(127 - c) * 300 / 255;
        result |= static_cast<Color32>(std::clamp(c > 127 ? c + d : c - d, 0, 255)) << shift;
    }
    return result;
}

Color32 Expected(Color32 p, int opacity) {
    CompositeBlend(BlendMode::Normal, LitCopy(p), p, opacity);
    CompositeBlend(BlendMode::SoftLight, 0xFFFFFFFF, p, 255);
    return p;
}

TEST(FillLightEffect, IntensityScalesTheCopyAndTheSoftLightAlwaysApplies) {
    // Dark, middle and light pixels, and a translucent one.
    const Bitmap32 picture = [] {
        Bitmap32 p(4, 1);
        p.SetPixel(0, 0, Rgba(10, 20, 30));
        p.SetPixel(1, 0, Rgba(120, 127, 140));
        p.SetPixel(2, 0, Rgba(200, 220, 250));
        p.SetPixel(3, 0, Rgba(40, 90, 10, 128));
        return p;
    }();
    struct Case {
        int intensity, opacity;
    };
    // 255 div 100 = 2 at intensity 1; out-of-range intensities are held to 0..100.
    for (const Case& c :
         {Case{100, 255}, Case{1, 2}, Case{50, 127}, Case{0, 0}, Case{150, 255}, Case{-5, 0}}) {
        SCOPED_TRACE(c.intensity);
        Bitmap32 lit = picture;
        FillLight(lit, c.intensity);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(lit.Pixel(x, 0), Expected(picture.Pixel(x, 0), c.opacity)) << x;
    }
    // At intensity 1 the copy does show: opacity 2, not nothing.
    Bitmap32 one = picture;
    FillLight(one, 1);
    bool shows = false;
    for (int x = 0; x < 4; ++x) shows |= one.Pixel(x, 0) != Expected(picture.Pixel(x, 0), 0);
    EXPECT_TRUE(shows);
    Bitmap32 empty;
    FillLight(empty, 100);
    EXPECT_TRUE(empty.Empty());
}

TEST(FillLightEffect, BrightensDarkPartsOfAPhoto) {
    const Bitmap32 photo = test::MakePhotoLike(64, 48);
    Bitmap32 lit = photo;
    FillLight(lit, 100);
    long before = 0, after = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            before += Intensity(photo.Pixel(x, y));
            after += Intensity(lit.Pixel(x, y));
        }
    EXPECT_GT(after, before);
}

} // namespace
} // namespace ornell
