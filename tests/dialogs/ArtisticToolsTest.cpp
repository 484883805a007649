/*
 * Checks that each artistic filter's settings, applied to a picture with a scale, give the same
 * pixels as calling the raster engine directly with the setting scaled by that factor, so a
 * reduced preview keeps the effect's reach in proportion. The first test pairs each settings call
 * with a hand-built engine call on a copy of the same photo. The second test runs four tools at
 * extreme settings and at scales 1 and 0.01. It checks that a one-pixel picture comes back
 * unchanged and that single rows and columns keep their size.
 */
#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AddNoiseSettings.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/AntialiasSettings.h"
#include "dialogs/EmbossDialog.h"
#include "dialogs/EmbossSettings.h"
#include "dialogs/MotionBlurDialog.h"
#include "dialogs/MotionBlurSettings.h"
#include "dialogs/PencilSketchDialog.h"
#include "dialogs/PencilSketchSettings.h"
#include "dialogs/SplitBlurDialog.h"
#include "dialogs/SplitBlurSettings.h"
#include "raster/Antialias.h"
#include "raster/MotionBlur.h"
#include "raster/Noise.h"
#include "raster/PencilSketch.h"
#include "raster/SplitBlur.h"

#include "PhotoLike.h"

#include <QAccessible>
#include <QComboBox>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// What a preview `scale` times the size is computed with, against the engine called with
// the setting the scale gives.
TEST(ArtisticTools, PreviewsScaleTheirReachAndNeverLoseTheEffect) {
    const Bitmap32 photo = test::MakePhotoLike(60, 40);
    // Each expected picture starts from a fresh copy of the photo, so every case is built on the
    // same pixels and independently of the settings class.
    auto engine = [&](auto apply) {
        Bitmap32 picture = photo;
        apply(picture);
        return picture;
    };
    struct Case {
        const char* what;
        Bitmap32 preview, expected;
    };
    // The expected settings follow the names: split blur 8 × 0.5 = 4, while 1 × 0.1 is held at 1.
    // Motion blur 9 × 0.5 = 4.5 goes to the even 4. The smoothing counts match the square of the
    // scale (400 × 0.25 = 100; 3 × 0.01 is held at 1). The pencil blurs match 3.2 × radius × scale
    // once the radius is capped at 20 (5 × 0.5 → 8, 20 × 0.25 → 16).
    const Case cases[] = {
        {"split blur 8 at 1/2 reaches 4", SplitBlurSettings{8}.apply(photo, 0.5),
         engine([](Bitmap32& b) { SplitBlur(b, 4); })},
        {"split blur 1 at 1/10 still reaches 1", SplitBlurSettings{1}.apply(photo, 0.1),
         engine([](Bitmap32& b) { SplitBlur(b, 1); })},
        {"motion blur 10 at 1/2 smears 5", MotionBlurSettings{30, 10}.apply(photo, 0.5),
         engine([](Bitmap32& b) { MotionBlur(Bitmap32(b), b, 5, 30); })},
        {"motion blur 9 at 1/2: 4.5 rounds to even", MotionBlurSettings{0, 9}.apply(photo, 0.5),
         engine([](Bitmap32& b) { MotionBlur(Bitmap32(b), b, 4, 0); })},
        {"motion blur 1 at 1/5 keeps 1", MotionBlurSettings{-45, 1}.apply(photo, 0.2),
         engine([](Bitmap32& b) { MotionBlur(Bitmap32(b), b, 1, -45); })},
        {"400 smoothing passes at 1/2 are 100", AntialiasSettings{400}.apply(photo, 0.5),
         engine([](Bitmap32& b) { Smooth4(b, 100); })},
        {"3 smoothing passes at 1/10 keep 1", AntialiasSettings{3}.apply(photo, 0.1),
         engine([](Bitmap32& b) { Smooth4(b, 1); })},
        {"pencil radius 5 at 1/2 blurs by 8", PencilSketchSettings{5}.apply(photo, 0.5),
         engine([](Bitmap32& b) { PencilSketchWithBlur(Bitmap32(b), b, 8.0); })},
        {"pencil radius 30 counts as 20", PencilSketchSettings{30}.apply(photo, 0.25),
         engine([](Bitmap32& b) { PencilSketchWithBlur(Bitmap32(b), b, 16.0); })},
        {"noise keeps its amount", AddNoiseSettings{90, false, 4}.apply(photo, 0.25),
         engine([](Bitmap32& b) {
             // Seeded with the settings' last field, 4, so the random sequence, and with it every
             // noise pixel, matches exactly.
             Random random(4);
             ColourNoise(b, 90, random);
         })},
    };
    for (const Case& c : cases) EXPECT_EQ(c.preview, c.expected) << c.what;
}

TEST(ArtisticTools, OnePixelPicturesAndOneRowOrColumnAtTheEndsOfTheRanges) {
    // Every tool is wrapped to one signature taking the picture and the scale, so a single loop
    // drives them all at the top of their ranges.
    const std::pair<const char*, std::function<Bitmap32(const Bitmap32&, double)>> tools[] = {
        {"antialias",
         [](const Bitmap32& p, double s) { return AntialiasSettings{400}.apply(p, s); }},
        {"split blur",
         [](const Bitmap32& p, double s) { return SplitBlurSettings{400}.apply(p, s); }},
        {"motion blur",
         [](const Bitmap32& p, double s) {
             return MotionBlurSettings{-90, 200}.apply(p, s);
         }},
        {"emboss",
         [](const Bitmap32& p, double s) {
             // Depth and elevation are set to the ends of their ranges, the same extreme the other
             // three tools get from 400, 200 and −90.
             EmbossSettings settings;
             settings.filter.depth = 100;
             settings.filter.elevation = 180;
             return settings.apply(p, s);
         }},
    };
    for (const auto& [name, apply] : tools)
        for (double scale : {1.0, 0.01}) {
            // A single pixel has no neighbours to mix with, so at either scale it must come back
            // exactly as given.
            const Bitmap32 pixel = test::MakePhotoLike(1, 1);
            EXPECT_EQ(apply(pixel, scale), pixel) << name << " at " << scale;
            for (const auto& [w, h] : {std::pair{1, 7}, {7, 1}}) {
                // Lines one pixel thick are only checked for keeping their size, since their
                // pixels may legitimately change.
                const Bitmap32 line = test::MakePhotoLike(w, h);
                const Bitmap32 out = apply(line, scale);
                EXPECT_EQ(out.Width(), w) << name;
                EXPECT_EQ(out.Height(), h) << name;
            }
        }
    // In a 7×1 row every split-blur offset that leaves the picture falls back to the pixel itself,
    // and antialias has no pixel inside the one-pixel border, so both must return the row
    // untouched.
    const Bitmap32 row = test::MakePhotoLike(7, 1);
    EXPECT_EQ(SplitBlurSettings{400}.apply(row, 1), row) << "every offset falls back to itself";
    EXPECT_EQ(AntialiasSettings{400}.apply(row, 1), row) << "no pixel inside the border";
}

} // namespace
} // namespace ornell
