/*
 * Runs `ornell` on every picture format it reads, including HEIC and AVIF encoded by test helpers,
 * and scores each output against the source photograph by its mean difference in green. Read loads
 * any output and fails the test on error; MeanGreenDifference gives the worst score to a size
 * mismatch. Further tests cover --quality and --png-level, the file extensions a batch writes, and
 * the metadata kept in JPEG outputs of a camera photo turned upright by its orientation tag. The
 * last test checks that damaged inputs fail clearly.
 */
#include "raster/ImageIO.h"
#include "rasterqt/PictureFormats.h"

#include "CameraTags.h"
#include "OrnellProgram.h"
#include "PhoneFormats.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <exiv2/exiv2.hpp>
#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::Tag;
using test::TagLikeACamera;
using test::TempDir;

Bitmap32 Read(const std::string& path) {
    std::string error;
    auto picture = LoadAnyPicture(path, &error);
    // A load failure counts as a test failure, but an empty bitmap is still returned so the
    // caller's checks run and fail.
    EXPECT_TRUE(picture) << error;
    return picture ? *picture : Bitmap32();
}

double MeanGreenDifference(const Bitmap32& a, const Bitmap32& b) {
    // 255 is the largest possible difference for one 8-bit channel, so a size mismatch or an empty
    // picture exceeds every tolerance.
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.PixelCount(); ++i)
        sum += std::abs(GreenComponent(a.Bits()[i]) - GreenComponent(b.Bits()[i]));
    return sum / static_cast<double>(a.PixelCount());
}

TEST(Formats, EveryFormatInAndEveryWritableFormatOut) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(96, 64);
    SaveAnyPicture(dir / "photo.png", photo);
    WriteFileAtomically(dir / "phone.heic", test::EncodeHeic(photo));
    WriteFileAtomically(dir / "phone.avif", test::EncodeAvif(photo));
    const struct {
        const char* in;
        const char* out;
        double tolerance; // mean difference of green from the photo
    } cases[] = {
        {"photo.png", "a.tif", 0},  {"a.tif", "b.png", 0},      {"photo.png", "c.webp", 5},
        {"c.webp", "d.tiff", 5},    {"photo.png", "e.jpg", 5},  {"photo.png", "f.bmp", 0},
        {"phone.heic", "g.png", 5}, {"phone.avif", "h.jpg", 6},
    };
    for (const auto& c : cases) {
        const auto r = Ornell({"op", "copy", dir / c.in, dir / c.out});
        ASSERT_EQ(r.exitCode, 0) << c.in << " -> " << c.out << ": " << r.err;
        EXPECT_LE(MeanGreenDifference(Read(dir / c.out), photo), c.tolerance) << c.out;
    }
}

TEST(Formats, BatchOfPhonePhotosIsWrittenInWritableFormats) {
    TempDir dir;
    std::filesystem::create_directory(dir / "out");
    WriteFileAtomically(dir / "IMG_1.HEIC", test::EncodeHeic(test::MakePhotoLike(64, 48, 1)));
    WriteFileAtomically(dir / "IMG_2.avif", test::EncodeAvif(test::MakePhotoLike(64, 48, 2)));
    // IMG_3.tif actually holds PNG bytes, yet its output keeps the .tif name, while the HEIC and
    // AVIF inputs come out as .jpg.
    WriteFileAtomically(dir / "IMG_3.tif", EncodePNG(test::MakePhotoLike(64, 48, 3)));
    const auto r = Ornell({"filter", "Original Image", "-o", dir / "out", dir / "IMG_1.HEIC",
                           dir / "IMG_2.avif", dir / "IMG_3.tif", "-q"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"out/IMG_1.jpg", "out/IMG_2.jpg", "out/IMG_3.tif"})
        EXPECT_EQ(Read(dir / name).Width(), 64) << name;
}

TEST(Formats, QualityChangesTheSize) {
    TempDir dir;
    SaveAnyPicture(dir / "photo.png", test::MakePhotoLike(200, 150));
    for (const char* extension : {".jpg", ".webp"}) {
        std::uintmax_t previous = 0;
        // Each quality must give a strictly larger file than the one before; previous starts at 0,
        // so the first file only has to be non-empty.
        for (const char* quality : {"20", "92", "100"}) {
            const std::string out = dir / (std::string("q") + quality + extension);
            const auto r = Ornell({"op", "copy", "--quality", quality, dir / "photo.png", out});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_GT(std::filesystem::file_size(out), previous) << out;
            previous = std::filesystem::file_size(out);
        }
    }
    // Without --quality, 92.
    ASSERT_EQ(Ornell({"op", "copy", dir / "photo.png", dir / "default.jpg"}).exitCode, 0);
    // Byte-for-byte equal files show that the default quality is 92; 1 << 20 is the most bytes
    // read from each file.
    EXPECT_EQ(ReadFileBytes(dir / "default.jpg", 1 << 20), ReadFileBytes(dir / "q92.jpg", 1 << 20));
    // Quality 0 or 101, PNG level 10 and a level that is not a number are all usage errors.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--quality", "0"},
                                                  {"--quality", "101"},
                                                  {"--png-level", "10"},
                                                  {"--png-level", "x"}}) {
        std::vector<std::string> args = {"op", "copy", dir / "photo.png", dir / "x.png"};
        args.insert(args.end(), wrong.begin(), wrong.end());
        EXPECT_EQ(Ornell(args).exitCode, 2) << wrong[0] << " " << wrong[1];
    }
}

TEST(Formats, PngLevelKeepsThePixels) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(200, 150);
    SaveAnyPicture(dir / "photo.bmp", photo);
    std::uintmax_t fastest = 0;
    for (const char* level : {"0", "9"}) {
        const std::string out = dir / (std::string("l") + level + ".png");
        ASSERT_EQ(Ornell({"op", "copy", "--png-level", level, dir / "photo.bmp", out}).exitCode, 0);
        EXPECT_EQ(Read(out), photo) << level;
        // fastest keeps the size at level 0, which comes first in the loop; level 9 must beat that
        // size while keeping every pixel.
        if (fastest == 0) fastest = std::filesystem::file_size(out);
    }
    EXPECT_LT(std::filesystem::file_size(dir / "l9.png"), fastest);
}

TEST(Formats, JpegOutputsKeepTheMetadataTurnedUpright) {
    TempDir dir;
    std::filesystem::create_directory(dir / "batch");
    Bitmap32 sideways = test::MakePhotoLike(80, 60);
    sideways.FillRect({0, 0, 10, 10}, 0xFFFF0000);
    WriteFileAtomically(dir / "camera.jpg", EncodeJPEG(sideways, 95));
    // The tags checked below, with orientation 6, come from TagLikeACamera.
    TagLikeACamera(dir / "camera.jpg");

    auto r = Ornell({"op", "copy", dir / "camera.jpg", dir / "copy.jpg"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The same metadata must come through both the copy command and a filter batch.
    r = Ornell({"filter", "Original Image", "-o", dir / "batch", dir / "camera.jpg", "-q"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"copy.jpg", "batch/camera.jpg"}) {
        SCOPED_TRACE(name);
        // Orientation 6 shows the picture turned a quarter clockwise: the red corner goes
        // to the top right, and the file now holds it that way.
        const Bitmap32 upright = Read(dir / name);
        // Turning the 80 x 60 picture upright gives 60 x 80, and pixel (x, y) moves to (59 - y,
        // x). The red square at columns and rows 0..9 therefore lands at columns 50..59, rows
        // 0..9, which contains (55, 4).
        ASSERT_EQ(upright.Width(), 60);
        ASSERT_EQ(upright.Height(), 80);
        EXPECT_GT(RedComponent(upright.Pixel(55, 4)), 200);

        const auto image = Exiv2::ImageFactory::open(dir / name);
        image->readMetadata();
        EXPECT_EQ(Tag(*image, "Exif.Image.Make"), "Quorvel");
        EXPECT_EQ(Tag(*image, "Exif.Image.Model"), "QV-7");
        EXPECT_EQ(Tag(*image, "Exif.Photo.DateTimeOriginal"), "2024:05:17 14:03:22");
        EXPECT_EQ(Tag(*image, "Exif.GPSInfo.GPSLatitudeRef"), "N");
        EXPECT_EQ(Tag(*image, "Exif.GPSInfo.GPSLatitude"), "48/1 51/1 2964/100");
        EXPECT_EQ(Tag(*image, "Iptc.Application2.Keywords"), "harbour");
        EXPECT_EQ(Tag(*image, "Xmp.xmp.Label"), "Blue");
        // The pixels are already turned, so orientation must read 1 in both Exif and XMP, and the
        // stored width must be the new 60.
        EXPECT_EQ(Tag(*image, "Exif.Image.Orientation"), "1");
        EXPECT_EQ(Tag(*image, "Xmp.tiff.Orientation"), "1");
        EXPECT_EQ(Tag(*image, "Exif.Photo.PixelXDimension"), "60");
        EXPECT_EQ(Exiv2::ExifThumbC(image->exifData()).copy().size_, 0)
            << "the thumbnail of the original is left out";
    }
    // Other formats are written as before, without metadata.
    r = Ornell({"op", "copy", dir / "camera.jpg", dir / "copy.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Read(dir / "copy.png").Width(), 60);
}

TEST(Formats, DamagedPicturesFailClearly) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(64, 48);
    SaveAnyPicture(dir / "whole.tif", photo);
    SaveAnyPicture(dir / "whole.webp", photo);
    WriteFileAtomically(dir / "whole.heic", test::EncodeHeic(photo));
    for (const char* extension : {"tif", "webp", "heic"}) {
        Bytes data = *ReadFileBytes(dir / (std::string("whole.") + extension), 1 << 20);
        // The first half of a valid file must still be refused, with a reason after the path and
        // no output left behind.
        data.resize(data.size() / 2);
        const std::string damaged = dir / (std::string("damaged.") + extension);
        WriteFileAtomically(damaged, data);
        const auto r = Ornell({"op", "copy", damaged, dir / "out.png"});
        EXPECT_EQ(r.exitCode, 1) << extension;
        EXPECT_NE(r.err.find("ornell: cannot read " + damaged + ": "), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
    }
}

} // namespace
} // namespace ornell
