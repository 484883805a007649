/*
 * Checks `ornell op` adjustments run through the command line, against the engine's own functions
 * or against worked pixels. Op saves the input as in.png in a temporary directory, runs the
 * program to write out.png, and loads the result back, so every case makes a PNG round trip both
 * ways. Pixels builds one-row pictures for the pixel cases. The refusal test separates exit code 2
 * for malformed arguments from 1 for requests that fail, and checks that no output is left.
 */
#include "raster/BlendModes.h"
#include "raster/ColorAdjustments.h"
#include "raster/CurvePresets.h"
#include "raster/ImageIO.h"

#include "PhotoLike.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::TempDir;

// Runs `ornell op` on `in` (saved as PNG) and gives the picture it wrote.
Bitmap32 Op(const TempDir& dir, std::vector<std::string> words, const Bitmap32& in) {
    SavePNG(dir / "in.png", in);
    std::vector<std::string> args{"op"};
    args.insert(args.end(), words.begin(), words.end());
    args.push_back(dir / "in.png");
    args.push_back(dir / "out.png");
    // Removed first, so that a run which writes nothing cannot leave an earlier case's picture to
    // be read as this one's result.
    std::filesystem::remove(dir / "out.png");
    const auto r = test::RunProgram(ORNELL_CLI, args);
    EXPECT_EQ(r.exitCode, 0) << words[0] << ": " << r.err;
    // An unreadable output gives an empty Bitmap32, so the comparison fails instead of
    // dereferencing nothing.
    const auto out = LoadPicture(dir / "out.png");
    return out ? *out : Bitmap32();
}

Bitmap32 Pixels(std::initializer_list<Color32> pixels) {
    // One row, one pixel per entry, filled from left to right.
    Bitmap32 b(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (Color32 c : pixels) b.SetPixel(x++, 0, c);
    return b;
}

TEST(AdjustmentOperations, CurvePresetAsTheEngineAppliesIt) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(64, 48, 3);
    Bitmap32 expected = photo;
    // The expected picture comes from the engine itself. The command line must match it both with
    // and without the ".gcv" suffix.
    ASSERT_TRUE(ApplyCurvePreset(expected, "Contrast1.gcv"));
    EXPECT_EQ(Op(dir, {"curve", "Contrast1"}, photo), expected);
    EXPECT_EQ(Op(dir, {"curve", "Contrast1.gcv"}, photo), expected);
    // Without this check, a preset that changed nothing would let both equalities pass trivially.
    EXPECT_NE(expected, photo);
}

TEST(AdjustmentOperations, BlendAForegroundPicture) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(40, 30, 1);
    Bitmap32 layer = test::MakePhotoLike(40, 30, 2);
    // Alpha runs through 0..255 over the pixels, so the blend is checked at every opacity.
    for (std::size_t i = 0; i < layer.PixelCount(); ++i)
        layer.Bits()[i] = SetAlpha(layer.Bits()[i], static_cast<int>(i % 256));
    SavePNG(dir / "layer.png", layer);
    Bitmap32 expected = photo;
    BlendBitmap(expected, layer, BlendMode::SoftLight, 200);
    // The test requires the command line's mode "4" to blend as BlendMode::SoftLight at opacity
    // 200.
    EXPECT_EQ(Op(dir, {"blend", "4", "200", dir / "layer.png"}, photo), expected);
}

TEST(AdjustmentOperations, WorkedPixels) {
    TempDir dir;
    struct Case {
        std::vector<std::string> words;
        Bitmap32 in, expected;
    };
    // In these cases, brightness-offset clamps 10 − 30 to 0, invert keeps the alpha of 9 while
    // each channel becomes 255 − c, and flip horizontal swaps the two pixels.
    const Case cases[] = {
        {{"hue-saturation", "180", "0", "0", "hsl"},
         Pixels({Rgba(255, 0, 0)}),
         Pixels({Rgba(1, 255, 255)})},
        // As the dialog: no shift leaves the colour as it is, and the hue turns round.
        {{"hue-saturation", "0", "0", "0", "hsv"},
         Pixels({Rgba(200, 100, 50)}),
         Pixels({Rgba(200, 100, 50)})},
        {{"hue-saturation", "100", "0", "0", "hsl"},
         Pixels({Rgba(255, 0, 255)}),
         Pixels({Rgba(255, 170, 1)})},
        // Brightness first: 128 → 148; then contrast 30: d = (21 × 30) / 255 = 2.
        {{"brightness-contrast", "20", "10"}, Pixels({Gray32(128)}), Pixels({Gray32(150)})},
        {{"brightness-contrast", "0", "-100"},
         Pixels({Gray32(0), Gray32(255)}),
         Pixels({Gray32(149), Gray32(105)})},
        {{"levels", "red:low-in=50,gamma=1.3", "value:high-out=245"},
         Pixels({Gray32(100), Gray32(255)}),
         Pixels({Rgba(83, 96, 96), Gray32(245)})},
        {{"color-balance", "highlights:100,0,0", "no-preserve"},
         Pixels({Rgba(32, 10, 20), Rgba(128, 10, 20)}),
         Pixels({Rgba(106, 10, 20), Rgba(224, 10, 20)})},
        {{"hsl", "120", "10", "100"}, Pixels({Rgba(255, 0, 0)}), Pixels({Rgba(163, 143, 143)})},
        {{"hsv-percent", "50", "100", "100"},
         Pixels({Rgba(200, 100, 50)}),
         Pixels({Rgba(100, 50, 25)})},
        {{"gamma", "2"}, Pixels({Gray32(128)}), Pixels({Gray32(64)})},
        {{"auto-gamma"}, Pixels({Gray32(64)}), Pixels({Gray32(128)})},
        {{"channel-contrast", "gb", "300"}, Pixels({Gray32(200)}), Pixels({Rgba(200, 255, 255)})},
        {{"brightness-offset", "-30"}, Pixels({Rgba(10, 100, 255)}), Pixels({Rgba(0, 70, 225)})},
        {{"s-curve", "1"}, Pixels({Gray32(64)}), Pixels({Gray32(51)})},
        {{"tint-toward", "FF0000", "128"},
         Pixels({Rgba(0, 100, 200)}),
         Pixels({Rgba(128, 49, 99)})},
        {{"tint-by-luminance", "0A7882", "inverted"},
         Pixels({Gray32(0)}),
         Pixels({Rgba(10, 120, 130)})},
        {{"old-photo", "34"}, Pixels({Gray32(230)}), Pixels({Rgba(255, 255, 230)})},
        {{"desaturate"}, Pixels({Rgba(10, 20, 30)}), Pixels({Gray32(18)})},
        {{"desaturate-fast"}, Pixels({Rgba(200, 100, 50)}), Pixels({Gray32(119)})},
        {{"invert"}, Pixels({Rgba(0, 100, 255, 9)}), Pixels({Rgba(255, 155, 0, 9)})},
        {{"flip", "horizontal"}, Pixels({Gray32(1), Gray32(2)}), Pixels({Gray32(2), Gray32(1)})},
        {{"auto-levels"}, Pixels({Gray32(100), Gray32(100)}), Pixels({Gray32(0), Gray32(0)})},
    };
    for (const Case& c : cases) EXPECT_EQ(Op(dir, c.words, c.in), c.expected) << c.words[0];
}

TEST(AdjustmentOperations, BadArgumentsAreRefusedAndWriteNothing) {
    TempDir dir;
    SavePNG(dir / "in.png", test::MakePhotoLike(8, 6));
    SavePNG(dir / "small.png", test::MakePhotoLike(4, 4));
    struct Case {
        std::vector<std::string> words;
        int exitCode;
        std::string says;
    };
    // Exit code 2 covers unknown modes, keys, channels and word counts. Code 1 covers well-formed
    // requests that cannot be done: a missing preset, a name containing "../", a 4 x 4 layer
    // against the 8 x 6 input, or an unreadable file.
    const Case cases[] = {
        {{"curve", "NoSuchPreset"}, 1, "no curve preset 'NoSuchPreset.gcv'"},
        {{"curve", "../Argenta1"}, 1, "not a curve preset name"},
        {{"blend", "37", "255", dir / "small.png"}, 2, "MODE"},
        {{"blend", "1", "255", dir / "small.png"}, 1, "the same size"},
        {{"blend", "1", "255", dir / "missing.png"}, 1, "cannot read"},
        {{"levels", "alpha:gamma=2"}, 2, "value, red, green, blue"},
        {{"levels", "red:gamma"}, 2, "key=value"},
        {{"levels", "red:shine=2"}, 2, "gamma, low-in"},
        {{"levels", "red:low-in=300"}, 2, "low-in"},
        {{"color-balance", "midtones:1,2"}, 2, "three values"},
        {{"color-balance", "darks:1,2,3"}, 2, "shadows, midtones, highlights"},
        {{"hue-saturation", "0", "0", "0", "lab"}, 2, "hsl, hsv"},
        {{"channel-contrast", "rgba", "10"}, 2, "rgb"},
        {{"flip", "diagonal"}, 2, "horizontal, vertical"},
        {{"tint-toward", "red", "10"}, 2, "RRGGBB"},
        {{"gamma"}, 2, "usage: ornell op gamma G IN OUT"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"op"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        args.push_back(dir / "in.png");
        args.push_back(dir / "out.png");
        const auto r = test::RunProgram(ORNELL_CLI, args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words[0] << " " << c.words[1];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png")) << c.words[0];
    }
}

} // namespace
} // namespace ornell
