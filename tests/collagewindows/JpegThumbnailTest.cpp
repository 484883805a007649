/*
 * Tests reduced-size JPEG decoding: the choice of scale for a box, agreement with the full
 * decoder, EXIF orientation, refusal of damaged data with a reason, and MakeThumbnail fitting JPEG
 * and PNG files into a square box.
 */
#include "CollageTesting.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include "collagewindows/ThumbnailMaker.h"
#include "raster/ImageIO.h"
#include "raster/JpegThumbnail.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// The expected scale is the largest of 1, 2, 4 and 8 that keeps the longer side at least as long
// as the box. 800 / 8 = 100 still reaches 100, but 792 / 8 = 99 does not, so 4. For 300 x 200, 300
// / 4 = 75 falls short and 2 gives 150. Pictures already smaller than the box get 1.
TEST(JpegThumbnail, TheSmallestScaleThatStillFillsTheBox) {
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{4000, 3000, 100}, 8}, {{3000, 4000, 100}, 8}, {{800, 600, 100}, 8}, {{792, 600, 100}, 4},
        {{300, 200, 100}, 2},   {{150, 100, 100}, 1},   {{60, 40, 100}, 1},
    };
    for (const auto& [size, scale] : cases)
        EXPECT_EQ(JpegThumbnailScale(size[0], size[1], size[2]), scale)
            << size[0] << " x " << size[1];
}

TEST(JpegThumbnail, DecodesAtAReducedSizeWhatTheFullDecoderShows) {
    const Bitmap32 photo = test::MakePhotoLike(1600, 1200);
    const Bytes jpeg = EncodeJPEG(photo, 90);
    // For a 100 box, 1600 x 1200 takes scale 8, giving 200 x 150.
    const auto small = DecodeJpegThumbnail(jpeg, 100);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 200);
    EXPECT_EQ(small->Height(), 150);
    const Bitmap32 whole = *DecodeJPEG(jpeg);
    // An 8 x 8 block's average against the reduced pixel.
    for (const auto& [x, y] : {std::pair{20, 20}, std::pair{100, 75}, std::pair{180, 130}}) {
        int sum = 0;
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8; ++dx)
                sum += GreenComponent(whole.Pixel(x * 8 + dx, y * 8 + dy));
        // The reduced pixel may differ from the block average by up to 12 in green, and it must be
        // fully opaque.
        EXPECT_NEAR(GreenComponent(small->Pixel(x, y)), sum / 64, 12) << x << ", " << y;
        EXPECT_EQ(AlphaComponent(small->Pixel(x, y)), 255);
    }
}

// The JPEG with an EXIF block saying "turned 90 degrees clockwise" (orientation 6).
Bytes WithOrientationSix(const Bytes& jpeg) {
    const Bytes exif = {0xFF, 0xE1, 0x00, 0x22, 'E',  'x', 'i', 'f', 0,    0,       // APP1
                        'I',  'I',  0x2A, 0,    0x08, 0,   0,   0,                  // TIFF
                        0x01, 0,                                                    // 1 entry
                        0x12, 0x01, 0x03, 0,    0x01, 0,   0,   0,   0x06, 0, 0, 0, // 0x0112
                        0,    0,    0,    0};                                       // no next
    // The block goes straight after the two-byte start-of-image marker, ahead of every other
    // segment.
    Bytes turned(jpeg.begin(), jpeg.begin() + 2);
    turned.insert(turned.end(), exif.begin(), exif.end());
    turned.insert(turned.end(), jpeg.begin() + 2, jpeg.end());
    return turned;
}

TEST(JpegThumbnail, ACameraPictureComesUpTheWayItWasTaken) {
    const Bytes jpeg = WithOrientationSix(EncodeJPEG(test::MakePhotoLike(1600, 1200), 90));
    const auto small = DecodeJpegThumbnail(jpeg, 100);
    ASSERT_TRUE(small);
    // Orientation 6 swaps the sides, so the 200 x 150 reduction comes out as 150 x 200. The full
    // decoder below turns the picture the same way.
    EXPECT_EQ(small->Width(), 150);
    EXPECT_EQ(small->Height(), 200);
    const auto whole = DecodeJPEG(jpeg);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Width(), 1200) << "the full decoder reads the same block";
}

TEST(JpegThumbnail, DamagedDataIsRefusedWithAReason) {
    const Bytes jpeg = EncodeJPEG(test::MakePhotoLike(640, 480), 90);
    Bytes liar = jpeg;
    // The frame header's height and width (after FF C0, length and precision) made huge.
    for (std::size_t i = 0; i + 8 < liar.size(); ++i)
        if (liar[i] == 0xFF && liar[i + 1] == 0xC0) {
            // With these high bytes set to 0x7F, each side becomes at least 0x7F00, that is 32512.
            liar[i + 5] = 0x7F;
            liar[i + 7] = 0x7F;
            break;
        }
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"not a JPEG", Bytes(500, 0x42)},
        {"cut in the header", Bytes(jpeg.begin(), jpeg.begin() + 100)},
        {"cut in the data", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
        {"a header that lies", liar},
    };
    // Every case must fail and also fill in the error text.
    for (const auto& [what, data] : cases) {
        std::string error;
        EXPECT_FALSE(DecodeJpegThumbnail(data, 100, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(JpegThumbnail, ThumbnailsFitTheirBox) {
    test::TempDir temp;
    test::WritePhotoJpeg(temp / "wide.jpg", 1600, 1200);
    WriteFileAtomically(temp / "tall.png", EncodePNG(Bitmap32(50, 200, 0xFF00FF00)));
    test::WriteText(temp / "broken.jpg", "nothing");
    // The longer side is fitted to the box: 1600 x 1200 becomes 100 x 75 and a 50 x 200 PNG
    // becomes 25 x 100. An undecodable file gives a null image and a reason.
    EXPECT_EQ(MakeThumbnail(temp / "wide.jpg", 100).size(), QSize(100, 75));
    EXPECT_EQ(MakeThumbnail(temp / "tall.png", 100).size(), QSize(25, 100));
    std::string error;
    EXPECT_TRUE(MakeThumbnail(temp / "broken.jpg", 100, &error).isNull());
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace ornell
