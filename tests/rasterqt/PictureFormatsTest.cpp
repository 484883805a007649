/*
 * Tests the picture loader and saver: reading GIF, HEIC and AVIF, round trips through TIFF, WebP
 * and PNG, which names may be written, and how damaged, oversized or metadata-less inputs fail.
 * Pictures come from the photo-like generator or the in-memory encoders of PhoneFormats. They are
 * written into a TempDir and read back through LoadAnyPicture or DecodeAnyPicture. Lossless
 * formats are compared exactly, and lossy ones through MeanDifference with a bound for each
 * format.
 */
#include "rasterqt/PictureFormats.h"

#include "PhoneFormats.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <cstring>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::AvifTransform;
using test::EncodeAvif;
using test::EncodeHeic;
using test::TempDir;

// The mean absolute difference of the colour channels, for lossy formats.
double MeanDifference(const Bitmap32& a, const Bitmap32& b) {
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    // A size mismatch or empty pictures give 255, the largest possible mean, so any EXPECT_LT
    // bound on the result then fails too.
    if (a.PixelCount() != b.PixelCount() || a.Empty()) return 255;
    double sum = 0;
    // Shifts 0, 8 and 16 take blue, green and red of a 0xAARRGGBB pixel, and alpha is not
    // compared. A single pixel off by 6 in red alone gives a mean of 6 / 3 = 2.
    for (std::size_t i = 0; i < a.PixelCount(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>(a.Bits()[i] >> shift & 0xFF) -
                            static_cast<int>(b.Bits()[i] >> shift & 0xFF));
    return sum / (3.0 * static_cast<double>(a.PixelCount()));
}

Bitmap32 Translucent(int width, int height) {
    Bitmap32 picture = test::MakePhotoLike(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, SetAlpha(picture.Pixel(x, y), (x * 7 + y * 3) % 256));
    return picture;
}

Bytes Load(const std::string& path) {
    // Reading is capped at kMaxPictureFileBytes. On failure the test is marked failed and an empty
    // Bytes is returned, so the caller can go on.
    auto bytes = ReadFileBytes(path, kMaxPictureFileBytes);
    EXPECT_TRUE(bytes) << path;
    return bytes ? *bytes : Bytes();
}

// 3 x 2 pixels: red, green, blue over white, black, yellow; 63 bytes as a GIF encoder wrote
// them.
const Bytes kSmallGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf2, 0x05, 0x00, 0x00, 0x00, 0x00,
    0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x03, 0x04, 0x18, 0x42, 0x05, 0x93, 0x00, 0x3b};

TEST(PictureFormats, GifIsReadWithItsColours) {
    TempDir dir;
    WriteFileAtomically(dir / "small.gif", kSmallGif);
    // The name does not decide: a GIF under another name is still read.
    WriteFileAtomically(dir / "small.dat", kSmallGif);
    for (const char* name : {"small.gif", "small.dat"}) {
        std::string error;
        const auto picture = LoadAnyPicture(dir / name, &error);
        ASSERT_TRUE(picture) << error;
        ASSERT_EQ(picture->Width(), 3);
        ASSERT_EQ(picture->Height(), 2);
        const Color32 expected[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                    0xFFFFFFFF, 0xFF000000, 0xFFFFFF00};
        // i runs row by row with x = i % 3 and y = i / 3, so i = 4 is the black pixel at (1, 1).
        for (int i = 0; i < 6; ++i) EXPECT_EQ(picture->Pixel(i % 3, i / 3), expected[i]) << i;
    }
}

TEST(PictureFormats, HeicIsReadThroughLibheif) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(96, 64);
    WriteFileAtomically(dir / "phone.heic", EncodeHeic(photo));
    std::string error;
    const auto picture = LoadAnyPicture(dir / "phone.heic", &error);
    ASSERT_TRUE(picture) << error;
    // HEIC was encoded at quality 90, and a mean channel error under 6 allows for that loss.
    EXPECT_LT(MeanDifference(*picture, photo), 6.0);
}

// A red corner block marks where the picture's top-left corner is shown.
TEST(PictureFormats, AvifIsShownTurnedAndMirroredAsItSays) {
    Bitmap32 marked(64, 32, 0xFF808080);
    marked.FillRect({0, 0, 12, 12}, 0xFFFF0000);
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    // Each case gives the expected size and red corner. One anticlockwise quarter turn moves
    // top-left to bottom-left and swaps the size to 32 × 64. {1, 1} expects the turn first and
    // then the left-right mirror, which takes that corner to bottom-right.
    const struct {
        AvifTransform transform;
        bool turned;
        Corner red;
    } cases[] = {
        {{0, -1}, false, TopLeft},   {{1, -1}, true, BottomLeft}, {{2, -1}, false, BottomRight},
        {{3, -1}, true, TopRight},   {{0, 0}, false, BottomLeft}, {{0, 1}, false, TopRight},
        {{1, 1}, true, BottomRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "irot " << c.transform.quarterTurns << " imir " << c.transform.mirror);
        const Bytes avif = EncodeAvif(marked, c.transform);
        std::string error;
        const auto picture = DecodeAnyPicture(avif, "", &error);
        ASSERT_TRUE(picture) << error;
        ASSERT_EQ(picture->Width(), c.turned ? 32 : 64);
        ASSERT_EQ(picture->Height(), c.turned ? 64 : 32);
        // Corners are sampled 3 pixels in from each edge, inside the 12 × 12 block. For 64 × 32
        // that gives (60, 3), (3, 28) and (60, 28). Red means R above 200 and G below 60, which
        // the grey 0x80 background fails.
        const int right = picture->Width() - 1 - 3, bottom = picture->Height() - 1 - 3;
        const Point corners[] = {{3, 3}, {right, 3}, {3, bottom}, {right, bottom}};
        for (int corner = 0; corner < 4; ++corner) {
            const Color32 pixel = picture->Pixel(corners[corner].x, corners[corner].y);
            EXPECT_EQ(RedComponent(pixel) > 200 && GreenComponent(pixel) < 60, corner == c.red)
                << "corner " << corner;
        }
    }
}

// Qt reads translucent TIFF through libtiff's premultiplied pixels, so colours come back
// exactly only where the picture is opaque, and close where it is not too transparent.
void ExpectSameUpToPremultiplication(const Bitmap32& read, const Bitmap32& written) {
    ASSERT_EQ(read.Width(), written.Width());
    ASSERT_EQ(read.Height(), written.Height());
    for (std::size_t i = 0; i < written.PixelCount(); ++i) {
        const Color32 a = read.Bits()[i], b = written.Bits()[i];
        ASSERT_EQ(AlphaComponent(a), AlphaComponent(b)) << i;
        // Colours must be exact where alpha is 255 and within 2 from alpha 64 upward. Below 64
        // they are unchecked, since a tolerance of 255 admits any value.
        const int tolerance = AlphaComponent(b) == 255 ? 0 : AlphaComponent(b) >= 64 ? 2 : 255;
        for (int shift : {0, 8, 16})
            ASSERT_LE(
                std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)),
                tolerance)
                << i;
    }
}

TEST(PictureFormats, TiffAndWebpAreWrittenAndReadBack) {
    TempDir dir;
    const Bitmap32 opaque = test::MakePhotoLike(80, 60);
    const Bitmap32 translucent = Translucent(80, 60);
    for (const char* name : {"a.tif", "a.TIFF"}) {
        SaveAnyPicture(dir / name, opaque);
        EXPECT_EQ(LoadAnyPicture(dir / name), opaque) << name << ": TIFF is lossless";
    }
    SaveAnyPicture(dir / "alpha.tif", translucent);
    const auto tiff = LoadAnyPicture(dir / "alpha.tif");
    ASSERT_TRUE(tiff);
    ExpectSameUpToPremultiplication(*tiff, translucent);
    for (const Bitmap32* picture : {&opaque, &translucent}) {
        SaveAnyPicture(dir / "a.webp", *picture);
        const auto webp = LoadAnyPicture(dir / "a.webp");
        ASSERT_TRUE(webp);
        EXPECT_LT(MeanDifference(*webp, *picture), 4.0);
        // At (13, 9) the translucent picture has alpha 118, so WebP has to keep alpha exactly
        // there.
        EXPECT_EQ(AlphaComponent(webp->Pixel(13, 9)), AlphaComponent(picture->Pixel(13, 9)));
    }
}

TEST(PictureFormats, PngLevelsKeepEveryPixelAndTradeSizeForTime) {
    const Bitmap32 opaque = test::MakePhotoLike(160, 120, 3);
    const Bitmap32 translucent = Translucent(160, 120);
    for (const Bitmap32* picture : {&opaque, &translucent}) {
        std::size_t stored = 0, fast = 0, smallest = 0;
        // Every level from 0 to 9 must decode back to the same bitmap. Level 0's size is the
        // baseline, the default level must come under three quarters of it, and level 9 must be no
        // larger than the default.
        for (int level = 0; level <= 9; ++level) {
            const Bytes png = EncodePNG(*picture, level);
            EXPECT_EQ(DecodePNG(png), *picture) << "level " << level;
            if (level == 0) stored = png.size();
            if (level == kDefaultPngLevel) fast = png.size();
            if (level == 9) smallest = png.size();
        }
        EXPECT_LT(fast, stored * 3 / 4);
        EXPECT_LE(smallest, fast);
    }
    // The colour type in the header: an opaque picture goes without its alpha bytes.
    EXPECT_EQ(EncodePNG(opaque)[25], 2);
    EXPECT_EQ(EncodePNG(translucent)[25], 6);
    // Levels above 9 are refused with std::invalid_argument.
    EXPECT_THROW(EncodePNG(opaque, 10), std::invalid_argument);
}

TEST(PictureFormats, OnlyKnownExtensionsAreWritten) {
    for (const char* name : {"x.png", "x.JPG", "x.jpeg", "x.bmp", "x.tif", "x.tiff", "x.webp"})
        EXPECT_TRUE(CanWritePictureAs(name)) << name;
    // Only the last path component's extension counts, so dir.png/x is refused, and a bare png has
    // no extension at all.
    for (const char* name : {"x.gif", "x.heic", "x", "png", "dir.png/x"})
        EXPECT_FALSE(CanWritePictureAs(name)) << name;
    TempDir dir;
    EXPECT_THROW(SaveAnyPicture(dir / "x.gif", Bitmap32(2, 2, 0xFF000000)), std::invalid_argument);
}

TEST(PictureFormats, DamagedFilesGiveNothingWithAReason) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(96, 64);
    SaveAnyPicture(dir / "p.tif", photo);
    SaveAnyPicture(dir / "p.webp", photo);
    const struct {
        const char* name;
        Bytes whole;
    } files[] = {
        {"tif", Load(dir / "p.tif")}, {"webp", Load(dir / "p.webp")}, {"gif", kSmallGif},
        {"heic", EncodeHeic(photo)},  {"avif", EncodeAvif(photo)},
    };
    for (const auto& file : files) {
        // Cut in the middle, cut just before the end (inside the picture data, where some
        // readers would show what arrived), and scrambled after the signature.
        const Bytes cut(file.whole.begin(), file.whole.begin() + file.whole.size() * 2 / 3);
        const Bytes shortened(file.whole.begin(), file.whole.end() - 3);
        Bytes scrambled = file.whole;
        // Scrambling starts at byte 16, which leaves the file's opening signature as it was. From
        // there every third byte is flipped.
        for (std::size_t i = 16; i < scrambled.size(); i += 3) scrambled[i] ^= 0x5A;
        for (const Bytes* damaged :
             std::initializer_list<const Bytes*>{&cut, &shortened, &scrambled}) {
            const std::string path = dir / (std::string("damaged.") + file.name);
            WriteFileAtomically(path, *damaged);
            std::string error;
            EXPECT_FALSE(LoadAnyPicture(path, &error)) << file.name;
            // The error must name the path followed by ": " and be longer than path.size() + 4,
            // which leaves at least three characters of reason after it.
            EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
            EXPECT_GT(error.size(), path.size() + 4) << error;
        }
    }
}

TEST(PictureFormats, SizesAboveTheLimitAreRefusedBeforeDecoding) {
    Bytes huge = kSmallGif;
    for (std::size_t at : {6, 8, 50, 52}) huge[at] = huge[at + 1] = 0xFF; // 65535 x 65535
    std::string error;
    EXPECT_FALSE(DecodeAnyPicture(huge, "gif", &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(PictureFormats, MetadataThatCannotBeCopiedLeavesThePictureWritten) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    testing::internal::CaptureStderr();
    // metadataFrom names a file that was never created, so copying the metadata fails. stderr is
    // captured to find the warning, while the JPEG itself must still be written.
    SaveAnyPicture(dir / "out.jpg", photo, {.metadataFrom = dir / "gone.jpg"});
    const std::string log = testing::internal::GetCapturedStderr();
    const auto written = LoadAnyPicture(dir / "out.jpg");
    ASSERT_TRUE(written);
    // JPEG is lossy, hence a mean bound of 10.
    EXPECT_LT(MeanDifference(*written, photo), 10.0);
    EXPECT_NE(log.find("without the metadata"), std::string::npos) << log;
}

} // namespace
} // namespace ornell
