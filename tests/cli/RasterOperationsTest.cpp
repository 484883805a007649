/*
 * Checks the `ornell op` image operations through the command-line program: every operation keeps
 * the picture's size, the results equal the raster engine's, and bad arguments are usage errors.
 * OpRun saves one photo-like 48 x 36 picture in a temp folder. Its Run method puts "op" in front
 * of the words, appends the input and output paths, runs the program and reads back the picture it
 * wrote. Engine results are computed on the in-memory copy of that same input and compared pixel
 * for pixel with what the program wrote.
 */
#include "raster/ColourRamps.h"
#include "raster/GaussianBlur.h"
#include "raster/ImageIO.h"
#include "raster/Noise.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::TempDir;

// Runs `ornell op` on a small photograph and gives what it wrote.
struct OpRun {
    TempDir dir;
    // The size checks below depend on this 48 x 36 input.
    Bitmap32 input = test::MakePhotoLike(48, 36, 2, true);

    OpRun() { SavePNG(dir / "in.png", input); }

    // Takes the words by value because it extends them. An output that cannot be read gives an
    // empty Bitmap32, which then fails every comparison.
    Bitmap32 Run(std::vector<std::string> args) {
        args.insert(args.begin(), "op");
        args.push_back(dir / "in.png");
        args.push_back(dir / "out.png");
        const auto r = Ornell(args);
        EXPECT_EQ(r.exitCode, 0) << ::testing::PrintToString(args) << r.err;
        const auto out = LoadPicture(dir / "out.png");
        return out ? *out : Bitmap32();
    }
};

TEST(RasterOperations, EveryOperationWritesAPictureOfTheSameSize) {
    OpRun op;
    const std::vector<std::vector<std::string>> calls = {
        {"gaussian-blur", "4"},
        {"gaussian-blur", "2", "9", "run-length"},
        {"unsharp", "2", "3", "1.5"},
        {"sharpen", "1"},
        {"motion-blur", "6", "-30"},
        {"noise", "40", "mono", "--seed", "1"},
        {"mosaic", "5"},
        {"canvas", "4", "10"},
        {"emboss", "120", "30", "40"},
        {"pencil-sketch", "2"},
        {"radial-overlay", "00FFFFFF", "FF202020", "1", "1.2"},
        {"vignette", "20", "000000", "FFFFFF"},
    };
    for (const auto& call : calls) {
        const Bitmap32 out = op.Run(call);
        EXPECT_EQ(out.Width(), 48) << call[0];
        EXPECT_EQ(out.Height(), 36) << call[0];
        // Each operation must change at least one pixel of the input.
        EXPECT_NE(out, op.input) << call[0] << " changed nothing";
    }
}

TEST(RasterOperations, ResultsAreTheEngines) {
    OpRun op;
    auto blurred = [&](double h, double v, GaussianBlurFilter::Method method) {
        Bitmap32 b = op.input;
        // GaussianBlur works in place, so the lambda blurs a copy and leaves op.input unchanged.
        GaussianBlur(b, h, v, method);
        return b;
    };
    using M = GaussianBlurFilter::Method;
    // A single radius is used for both directions, and the default method is Recursive. A third
    // word, such as "run-length", picks the other method.
    EXPECT_EQ(op.Run({"gaussian-blur", "5"}), blurred(5, 5, M::Recursive));
    EXPECT_EQ(op.Run({"gaussian-blur", "3", "8"}), blurred(3, 8, M::Recursive));
    EXPECT_EQ(op.Run({"gaussian-blur", "6", "run-length"}), blurred(6, 6, M::RunLength));

    Bitmap32 noisy = op.input;
    Random random(42);
    ColourNoise(noisy, 30, random);
    // The same seed must give the same noise as the engine's ColourNoise with Random(42). The
    // repeat run and the seed-43 run show the result depends only on the seed.
    EXPECT_EQ(op.Run({"noise", "30", "--seed", "42"}), noisy);
    EXPECT_EQ(op.Run({"noise", "30", "--seed", "42"}), noisy) << "the same seed, the same noise";
    EXPECT_NE(op.Run({"noise", "30", "--seed", "43"}), noisy);

    Bitmap32 mask = op.input;
    // The ellipse covers the whole picture. The command-line colour "FFFFFF" must equal 0xFFFFFFFF
    // here, so a six-digit colour gets full alpha.
    EllipseVignette(mask, {0, 0}, {48, 36}, 12, 0xFF000000, 0xFFFFFFFF);
    EXPECT_EQ(op.Run({"vignette", "12", "FF000000", "FFFFFF"}), mask);
}

TEST(RasterOperations, WrongArgumentsAreUsageErrors) {
    TempDir dir;
    SavePNG(dir / "in.png", test::MakePhotoLike(8, 8));
    const std::vector<std::vector<std::string>> calls = {
        {"gaussian-blur", "recursive"},
        {"gaussian-blur", "5", "fast"},
        {"gaussian-blur", "1", "2", "3"},
        {"gaussian-blur", "-1"},
        {"unsharp", "0", "300", "1"},
        {"sharpen", "2"},
        {"motion-blur", "10", "91"},
        {"noise", "10", "loud"},
        {"mosaic", "0"},
        {"canvas", "5", "10"},
        {"emboss", "30", "45", "0"},
        {"pencil-sketch", "0"},
        {"radial-overlay", "red", "000000", "1", "1"},
        {"radial-overlay", "00000000", "000000", "37", "1"},
        {"vignette", "x", "000000", "FFFFFF"},
    };
    // Taken by value so each call can be extended with "op" and the two paths.
    for (auto args : calls) {
        args.insert(args.begin(), "op");
        args.push_back(dir / "in.png");
        args.push_back(dir / "out.png");
        const auto r = Ornell(args);
        EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(args) << r.err;
        // Every refusal is one message that starts with "ornell: ".
        EXPECT_EQ(r.err.rfind("ornell: ", 0), 0u) << r.err;
    }
}

} // namespace
} // namespace ornell
