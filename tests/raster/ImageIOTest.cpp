/*
 * Tests the PNG, BMP and JPEG codecs and the file-level load and save entry points. The checks
 * cover exact round trips (PNG keeps alpha, BMP reads back opaque, JPEG only comes close),
 * extension rules on save and content sniffing on load. Decoders must refuse damaged or oversized
 * data with a readable reason. Helpers build such data by patching the header fields that hold a
 * file's size, recomputing the PNG checksum so that only the size is wrong, or by cutting files
 * short. A byte-damage sweep checks that every decode yields a non-empty picture or nothing.
 */
#include "raster/ImageIO.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <zlib.h>

namespace ornell {
namespace {

using test::TempDir;

// Each pixel's alpha is 60x + y, so every pixel has a different alpha (0, 1, 2 in the first column
// and up to 242), and only an alpha-preserving format can reproduce the picture exactly.
Bitmap32 Translucent() {
    Bitmap32 b(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.SetPixel(x, y, Rgba(40 * x, 90 * y, 7 * x * y, 60 * x + y));
    return b;
}

// Averages the absolute difference of the red, green and blue bytes (shifts 0, 8 and 16) over all
// pixels, ignoring alpha. Both bitmaps must hold the same number of pixels.
double MeanDifference(const Bitmap32& a, const Bitmap32& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.PixelCount(); ++i)
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a.Bits()[i] >> shift) & 0xFF) -
                            static_cast<int>((b.Bits()[i] >> shift) & 0xFF));
    return sum / (3.0 * a.PixelCount());
}

// Both the in-memory encode and decode and the save-then-load path through a file must give back
// every pixel.
TEST(ImageIO, PngKeepsEveryPixelAlphaIncluded) {
    const Bitmap32 picture = Translucent();
    EXPECT_EQ(DecodePNG(EncodePNG(picture)), picture);
    TempDir dir;
    SavePNG(dir / "t.png", picture);
    EXPECT_EQ(LoadPicture(dir / "t.png"), picture);
}

TEST(ImageIO, BmpKeepsEveryPixelOfAnOpaquePicture) {
    Bitmap32 picture = test::MakePhotoLike(37, 21); // odd width: rows are padded
    // Checks both the 24- and 32-bit-per-pixel layouts.
    for (int bits : {24, 32}) EXPECT_EQ(DecodeBMP(EncodeBMP(picture, bits)), picture) << bits;
    // BMP pictures read opaque, whatever the file's fourth byte says.
    Bitmap32 translucent = Translucent();
    auto read = DecodeBMP(EncodeBMP(translucent, 32));
    // Clearing alpha on the expected picture matches what the BMP reader returns.
    translucent.DropAlpha();
    EXPECT_EQ(read, translucent);
}

// JPEG is lossy, so only the size, the forced opacity and a mean channel error below 10 are
// checked.
TEST(ImageIO, JpegIsCloseAndLosesAlpha) {
    Bitmap32 picture = test::MakePhotoLike(64, 48);
    picture.SetPixel(3, 3, 0x80FFFFFF);
    auto read = DecodeJPEG(EncodeJPEG(picture));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 64);
    EXPECT_EQ(read->Height(), 48);
    EXPECT_EQ(AlphaComponent(read->Pixel(3, 3)), 255)
        << "a half-transparent pixel comes back opaque";
    EXPECT_LT(MeanDifference(*read, picture), 10.0);
}

// Hand-made palette files: 8-, 4- and 1-bit, bottom-up and top-down, rows padded to 4 bytes.
Bytes PaletteBmp(int bits, int width, int height, const std::vector<int>& indices) {
    // The palette holds 2^bits entries, for example 256 for 8 bits and 2 for 1 bit.
    const int colours = 1 << bits;
    // Row bits are rounded up to a multiple of 32 and turned into bytes. For example, 5 pixels at
    // 4 bits is 20 bits, so 4 bytes; 9 pixels at 1 bit is 9 bits, so also 4 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The 14-byte file header and the 40-byte info header come first, then 4 bytes per palette
    // entry. For 8 bits, the pixels start at 54 + 1024 = 1078.
    const std::size_t pixelsAt = 14 + 40 + 4 * colours;
    Bytes f(pixelsAt + stride * static_cast<std::size_t>(std::abs(height)), 0);
    // Multi-byte fields are written with memcpy in host byte order. Every field not set here stays
    // zero, including the compression field at offset 30.
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&f[at], &v, 4); };
    f[0] = 'B', f[1] = 'M';
    put32(2, static_cast<std::uint32_t>(f.size()));
    put32(10, static_cast<std::uint32_t>(pixelsAt));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    f[26] = 1;
    f[28] = static_cast<std::uint8_t>(bits);
    // The palette entries are stored as blue, green, red and a fourth byte left at zero, which is
    // why the reader is expected to return Rgba(3i, 2i, i).
    for (int i = 0; i < colours; ++i) { // palette entry i: blue i, green 2i, red 3i
        f[54 + 4 * i] = static_cast<std::uint8_t>(i);
        f[55 + 4 * i] = static_cast<std::uint8_t>(2 * i);
        f[56 + 4 * i] = static_cast<std::uint8_t>(3 * i);
    }
    for (int y = 0; y < std::abs(height); ++y)
        for (int x = 0; x < width; ++x) {
            const int index = indices[static_cast<std::size_t>(y * width + x)];
            // A positive height stores rows bottom-up, so picture row y goes to file row |height|
            // − 1 − y. A negative height stores rows top-down.
            const int fileRow = height < 0 ? y : std::abs(height) - 1 - y;
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            // Pixels are packed from the high bits down. With 4 bits, x = 0 is shifted left by 4
            // and x = 1 by 0. With 1 bit, x = 8 lands in the top bit of the row's second byte.
            f[pixelsAt + stride * fileRow + bit / 8] |=
                static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
    return f;
}

TEST(ImageIO, ReadsPaletteBmps) {
    struct Case {
        int bits, width, height;
        std::vector<int> indices;
    };
    // Covers 8-bit bottom-up and top-down rows, 4-bit with an odd width, and 1-bit with a width of
    // 9 that spills into a second byte. Each index stays within its palette.
    const Case cases[] = {
        {8, 3, 2, {0, 7, 85, 1, 2, 3}},
        {8, 2, -2, {9, 8, 7, 6}},
        {4, 5, 2, {15, 0, 3, 9, 1, 2, 4, 6, 8, 10}},
        {1, 9, 3, {1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1,
                   1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        auto read = DecodeBMP(PaletteBmp(c.bits, c.width, c.height, c.indices));
        ASSERT_TRUE(read) << c.bits;
        ASSERT_EQ(read->Width(), c.width);
        ASSERT_EQ(read->Height(), std::abs(c.height));
        for (int y = 0; y < read->Height(); ++y)
            for (int x = 0; x < c.width; ++x) {
                const int i = c.indices[static_cast<std::size_t>(y * c.width + x)];
                // With index 85, red is 3 × 85 = 255, the largest value the palette rule produces.
                EXPECT_EQ(read->Pixel(x, y), Rgba(3 * i, 2 * i, i))
                    << c.bits << ": " << x << "," << y;
            }
    }
}

// Extensions are matched without regard to case. A save whose extension does not match its format
// throws AssertionFailure, while SavePicture with an unknown extension throws
// std::invalid_argument.
TEST(ImageIO, ExtensionRules) {
    TempDir dir;
    const Bitmap32 picture = test::MakePhotoLike(8, 8);
    SavePNG(dir / "a.PNG", picture);
    SaveJPEG(dir / "c.JPEG", picture);
    SaveBMP(dir / "d.Bmp", picture);
    for (const char* name : {"a.PNG", "c.JPEG", "d.Bmp"})
        EXPECT_TRUE(LoadPicture(dir / name)) << name;

    EXPECT_THROW(SavePNG(dir / "x.jpg", picture), AssertionFailure);
    EXPECT_THROW(SaveJPEG(dir / "x.png", picture), AssertionFailure);
    EXPECT_THROW(SaveBMP(dir / "x.png", picture), AssertionFailure);
    EXPECT_THROW(SavePicture(dir / "x.gif", picture), std::invalid_argument);
    EXPECT_FALSE(LoadPicture(dir / "missing.png")) << "a missing file is no picture";

    // A dot in a directory name does not count as an extension.
    EXPECT_EQ(FormatOfExtension("/a.b/name"), PictureFormat::Unknown);
    EXPECT_EQ(FormatOfExtension("x.JpEg"), PictureFormat::JPEG);
}

// LoadPicture picks the decoder from the bytes, so a PNG named .jpg still loads. Failures put the
// reason in the optional error string.
TEST(ImageIO, LoadPictureGoesByContent) {
    TempDir dir;
    const Bitmap32 picture = Translucent();
    WriteFileAtomically(dir / "really-a-png.jpg", EncodePNG(picture));
    EXPECT_EQ(LoadPicture(dir / "really-a-png.jpg"), picture);
    std::string error;
    test::WriteText(dir / "text.png", "just some words\n");
    EXPECT_FALSE(LoadPicture(dir / "text.png", &error));
    EXPECT_NE(error.find("not a PNG file"), std::string::npos) << error;
    EXPECT_FALSE(LoadPicture(dir / "missing.bmp", &error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

// DecodePicture uses the format it is given. PNG bytes decoded as BMP fail, and Unknown fails with
// a message naming the three supported formats.
TEST(ImageIO, DecodePictureTakesTheNamedFormat) {
    const Bitmap32 picture = Translucent();
    const Bytes png = EncodePNG(picture);
    EXPECT_EQ(DecodePicture(png, FormatOfContent(png)), picture);
    std::string error;
    EXPECT_FALSE(DecodePicture(png, PictureFormat::BMP, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(DecodePicture(png, PictureFormat::Unknown, &error));
    EXPECT_NE(error.find("not a PNG, JPEG or BMP"), std::string::npos) << error;
}

// PNG stores its numbers big-endian, most significant byte first.
void PutBigEndian32(Bytes& data, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A PNG whose header claims the given size, with a correct checksum so that only the size
// is wrong.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    // After the 8-byte signature and the IHDR chunk's length and type, the width sits at 16 and
    // the height at 20. The checksum covers the type and the 13 data bytes (17 bytes from offset
    // 12) and is stored right after them, at 29.
    Bytes png = EncodePNG(Bitmap32(4, 4, 0xFF000000));
    PutBigEndian32(png, 16, width);
    PutBigEndian32(png, 20, height);
    PutBigEndian32(png, 29, static_cast<std::uint32_t>(crc32(0, &png[12], 17)));
    return png;
}

// A JPEG whose frame header claims the given size.
Bytes JpegClaiming(std::uint16_t width, std::uint16_t height) {
    // Finds the first baseline frame header (FF C0). After the 2 marker bytes, the 2 length bytes
    // and 1 precision byte, the height is at +5 and the width at +7, both big-endian.
    Bytes jpeg = EncodeJPEG(Bitmap32(16, 16, 0xFF808080));
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    return jpeg;
}

// The width field is at offset 18 and the height at 22. A negative height is what makes INT32_MIN
// meaningful to the reader.
Bytes BmpClaiming(std::int32_t width, std::int32_t height) {
    Bytes bmp = EncodeBMP(Bitmap32(4, 4, 0xFF000000));
    std::memcpy(&bmp[18], &width, 4);
    std::memcpy(&bmp[22], &height, 4);
    return bmp;
}

// Keeps at most `keep` bytes; asking for more than the data holds returns all of it.
Bytes Cut(Bytes data, std::size_t keep) {
    data.resize(std::min(keep, data.size()));
    return data;
}

// Every case must fail, leave a non-empty error and contain its reason. An empty reason is always
// found, so those cases only check that some error was given.
TEST(ImageIO, DamagedFilesGiveNothingWithAReason) {
    const Bitmap32 photo = test::MakePhotoLike(40, 30);
    const Bytes png = EncodePNG(photo), jpeg = EncodeJPEG(photo), bmp = EncodeBMP(photo);
    struct Case {
        const char* name;
        Bytes data;
        std::optional<Bitmap32> (*decode)(std::span<const std::uint8_t>, std::string*);
        const char* reason;
    };
    Bytes rle = EncodeBMP(Bitmap32(4, 4, 0xFF000000));
    // Offset 30 is the BMP compression field, and 1 selects run-length coding.
    rle[30] = 1;
    Bytes lyingOffset = bmp;
    // The pixel-data offset at 10 is pushed far past the end of the file.
    lyingOffset[10] = 0xFF, lyingOffset[11] = 0xFF, lyingOffset[12] = 0xFF;
    const Case cases[] = {
        {"empty PNG", {}, DecodePNG, "not a PNG file"},
        {"PNG cut in the header", Cut(png, 20), DecodePNG, "truncated"},
        {"PNG cut in the data", Cut(png, png.size() / 2), DecodePNG, "truncated"},
        {"PNG without its end", Cut(png, png.size() - 12), DecodePNG, "truncated"},
        {"PNG of 100000 x 100000", PngClaiming(100000, 100000), DecodePNG, "too large"},
        {"PNG of 0 x 5", PngClaiming(0, 5), DecodePNG, ""},
        {"empty JPEG", {}, DecodeJPEG, "not a JPEG file"},
        {"JPEG cut in the header", Cut(jpeg, 100), DecodeJPEG, ""},
        {"JPEG cut in the data", Cut(jpeg, jpeg.size() / 2), DecodeJPEG, "Premature end"},
        {"JPEG of 65000 x 65000", JpegClaiming(65000, 65000), DecodeJPEG, "too large"},
        {"empty BMP", {}, DecodeBMP, "not a BMP file"},
        {"BMP cut in the header", Cut(bmp, 30), DecodeBMP, ""},
        {"BMP cut in the pixels", Cut(bmp, bmp.size() - 1), DecodeBMP, "truncated"},
        {"BMP of 100000 x 100000", BmpClaiming(100000, 100000), DecodeBMP, "too large"},
        {"BMP of 2^31-1 x -2^31", BmpClaiming(0x7FFFFFFF, INT32_MIN), DecodeBMP, "too large"},
        {"BMP of 0 width", BmpClaiming(0, 4), DecodeBMP, "no size"},
        {"BMP with RLE", rle, DecodeBMP, "compressed"},
        {"BMP with a lying offset", lyingOffset, DecodeBMP, "truncated"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.decode(c.data, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// Damage at many places of valid files: every result is a picture or nothing, never a
// crash or a read outside the data (the sanitizer build watches this test).
TEST(ImageIO, CorruptedBytesNeverCrash) {
    const Bitmap32 photo = test::MakePhotoLike(24, 16);
    const std::pair<Bytes, std::optional<Bitmap32> (*)(std::span<const std::uint8_t>, std::string*)>
        files[] = {{EncodePNG(photo), DecodePNG},
                   {EncodeJPEG(photo), DecodeJPEG},
                   {EncodeBMP(photo), DecodeBMP}};
    for (const auto& [original, decode] : files)
        for (std::size_t at = 0; at < original.size(); at += 1 + original.size() / 300)
            for (std::uint8_t value : {0x00, 0xFF, 0x7F}) {
                Bytes damaged = original;
                damaged[at] = value;
                std::string error;
                const auto picture = decode(damaged, &error);
                if (picture) {
                    // A successful decode must never yield an empty picture.
                    EXPECT_FALSE(picture->Empty());
                }
                // The damaged data is also decoded after being cut at the damaged byte; at 0 that
                // is empty input. Only the absence of a crash is checked.
                Bytes cut = Cut(damaged, at);
                (void)decode(cut, &error);
            }
}

} // namespace
} // namespace ornell
