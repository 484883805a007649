/*
 * Runs `ornell op copy` between PNG, JPEG and BMP and checks what reaches the output. Lossless
 * routes must return every pixel, and JPEG must stay close on average. Damaged or unwritable files
 * must end with exit code 1 and a one-line message. FilesIn counts a folder's entries to show that
 * failed copies wrote nothing.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::ReadOutput;
using test::TempDir;

int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(OpCopy, RealPhotographJpegToPngAndBack) {
    TempDir dir;
    // ORNELL_FIXTURES is joined with no separator, so it must end with one.
    const std::string photo = std::string(ORNELL_FIXTURES) + "rocket.jpg";
    auto r = Ornell({"op", "copy", photo, dir / "rocket.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Bitmap32 decoded = ReadOutput(photo);
    EXPECT_EQ(decoded.Width(), 640);
    EXPECT_EQ(decoded.Height(), 427);
    // The PNG must equal the photograph exactly as ornell decodes it.
    EXPECT_EQ(ReadOutput(dir / "rocket.png"), decoded)
        << "PNG holds exactly the decoded photograph";

    r = Ornell({"op", "copy", dir / "rocket.png", dir / "again.jpg"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Bitmap32 again = ReadOutput(dir / "again.jpg");
    ASSERT_EQ(again.Width(), 640);
    long long difference = 0;
    for (std::size_t i = 0; i < again.PixelCount(); ++i)
        difference += std::abs(GreenComponent(again.Bits()[i]) - GreenComponent(decoded.Bits()[i]));
    // JPEG re-encoding is lossy, so only the mean absolute change in green per pixel is bounded,
    // below 4 levels.
    EXPECT_LT(static_cast<double>(difference) / again.PixelCount(), 4.0);
}

TEST(OpCopy, PngWithTransparencyKeepsEveryPixel) {
    TempDir dir;
    Bitmap32 picture = test::MakePhotoLike(50, 40);
    // Row 7 gets alpha values 0, 5, ..., 245 across its 50 pixels, so the copy must keep both full
    // and partial transparency exactly.
    for (int x = 0; x < 50; ++x) picture.SetPixel(x, 7, SetAlpha(picture.Pixel(x, 7), x * 5));
    SavePNG(dir / "in.png", picture);
    const auto r = Ornell({"op", "copy", dir / "in.png", dir / "out.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadOutput(dir / "out.png"), picture);
}

TEST(OpCopy, OpaquePictureThroughBmpKeepsEveryPixel) {
    TempDir dir;
    const Bitmap32 picture = test::MakePhotoLike(51, 33);
    SavePNG(dir / "in.png", picture);
    ASSERT_EQ(Ornell({"op", "copy", dir / "in.png", dir / "mid.bmp"}).exitCode, 0);
    ASSERT_EQ(Ornell({"op", "copy", dir / "mid.bmp", dir / "out.png"}).exitCode, 0);
    EXPECT_EQ(ReadOutput(dir / "out.png"), picture);
}

TEST(OpCopy, DamagedInputsFailClearlyAndWriteNothing) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    auto cut = [](Bytes b) {
        // Each encoding keeps its first two thirds and is cut off mid-stream.
        b.resize(b.size() * 2 / 3);
        return b;
    };
    Bytes huge = EncodeBMP(Bitmap32(4, 4, 0xFF000000));
    const std::int32_t side = 100000;
    // Offsets 18 and 22 hold the width and height in the BMP info header; 100000 x 100000 claims
    // far more pixels than the 4 x 4 data holds.
    std::memcpy(&huge[18], &side, 4);
    std::memcpy(&huge[22], &side, 4);
    const std::pair<std::string, Bytes> inputs[] = {
        {"cut.png", cut(EncodePNG(photo))},
        {"cut.jpg", cut(EncodeJPEG(photo))},
        {"cut.bmp", cut(EncodeBMP(photo))},
        {"huge.bmp", huge},
        {"empty.png", {}},
        {"words.png", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
    };
    std::filesystem::create_directories(dir / "out");
    for (const auto& [name, bytes] : inputs) {
        WriteFileAtomically(dir / name, bytes);
        const auto r = Ornell({"op", "copy", dir / name, dir / "out/result.png"});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.err.rfind("ornell: cannot read " + (dir / name), 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // No input, however damaged, may leave a result.png behind.
    EXPECT_EQ(FilesIn(dir / "out"), 0);
}

TEST(OpCopy, UnwritableOutputFails) {
    TempDir dir;
    SavePNG(dir / "in.png", test::MakePhotoLike(8, 8));
    // The missing/ folder does not exist, so the write must fail.
    const auto r = Ornell({"op", "copy", dir / "in.png", dir / "missing/out.png"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

} // namespace
} // namespace ornell
