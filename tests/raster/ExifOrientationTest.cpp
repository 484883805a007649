/*
 * Builds JPEG files carrying an EXIF APP1 segment with a single orientation entry, in either byte
 * order, and checks that DecodeJPEG turns a four-coloured picture so its corners land where each
 * of the eight orientations puts them. For orientations 5 to 8 the width and height also swap. A
 * second test feeds ExifOrientationOf the segment body without marker and length, and expects 1
 * (upright) whenever it is cut short, carries the wrong field type or holds a value outside 1 to
 * 8.
 */
#include "raster/ExifOrientation.h"
#include "raster/ImageIO.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

// An APP1 segment (marker included) holding one IFD entry: orientation = value.
Bytes ExifSegment(int value, bool bigEndian) {
    // TIFF header: the byte-order mark, 42 in that byte order, then offset 8 to the first IFD,
    // which therefore starts right after these eight bytes.
    Bytes tiff =
        bigEndian ? Bytes{'M', 'M', 0, 42, 0, 0, 0, 8} : Bytes{'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put16 = [&](int v) {
        if (bigEndian)
            tiff.insert(tiff.end(),
                        {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
        else
            tiff.insert(tiff.end(),
                        {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    };
    put16(1);                                                // one entry
    put16(0x0112);                                           // orientation
    put16(3);                                                // SHORT
    // The count is a 32-bit field written as two 16-bit halves, so the halves swap with the byte
    // order to keep the value 1.
    bigEndian ? (put16(0), put16(1)) : (put16(1), put16(0)); // count 1, 32 bits
    // A SHORT inside the 4-byte value field fills its first two bytes; the rest is padding.
    put16(value), put16(0);                                  // the value, left-aligned
    tiff.insert(tiff.end(), {0, 0, 0, 0});                   // no next IFD
    Bytes segment{0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    for (std::uint8_t byte : tiff) segment.push_back(byte);
    // The length counts itself and everything after it but not the 2-byte marker: 10 header bytes
    // plus 26 TIFF bytes make 36, so the length is 34.
    const std::size_t length = segment.size() - 2;
    segment[2] = static_cast<std::uint8_t>(length >> 8);
    segment[3] = static_cast<std::uint8_t>(length);
    return segment;
}

Bytes WithSegmentAfterSoi(Bytes jpeg, const Bytes& segment) {
    // Offset 2 places the segment just after the SOI marker the encoded JPEG starts with.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

// Four flat quadrants, big enough to survive JPEG compression: red top-left, green
// top-right, blue bottom-left, white bottom-right.
Bitmap32 Quadrants() {
    Bitmap32 b(64, 32);
    b.FillRect({0, 0, 32, 16}, Rgba(255, 0, 0));
    b.FillRect({32, 0, 64, 16}, Rgba(0, 255, 0));
    b.FillRect({0, 16, 32, 32}, Rgba(0, 0, 255));
    b.FillRect({32, 16, 64, 32}, Rgba(255, 255, 255));
    return b;
}

// White is tested first because it would otherwise read as red; the 200 threshold leaves room for
// JPEG's colour drift.
char Named(Color32 c) {
    const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    if (r > 200 && g > 200 && b > 200) return 'W';
    if (r > 200) return 'R';
    if (g > 200) return 'G';
    if (b > 200) return 'B';
    return '?';
}

// Corners top-left, top-right, bottom-left, bottom-right as shown.
std::string Corners(const Bitmap32& b) {
    // Samples 3 pixels in from each edge, away from block edges and quadrant borders; Width() - 4
    // is 3 columns in from the last one.
    const int w = b.Width() - 4, h = b.Height() - 4;
    return {Named(b.Pixel(3, 3)), Named(b.Pixel(w, 3)), Named(b.Pixel(3, h)), Named(b.Pixel(w, h))};
}

TEST(ExifOrientation, AllEightOrientationsComeUpRight) {
    struct Case {
        int orientation;
        const char* corners;
        bool swapped;
    };
    // Orientation 6, for example, turns the picture a quarter clockwise: blue, stored bottom-left,
    // shows top-left.
    const Case cases[] = {{1, "RGBW", false}, {2, "GRWB", false}, {3, "WBGR", false},
                          {4, "BWRG", false}, {5, "RBGW", true},  {6, "BRWG", true},
                          {7, "WGBR", true},  {8, "GWRB", true}};
    const Bytes plain = EncodeJPEG(Quadrants());
    for (const bool bigEndian : {false, true})
        for (const Case& c : cases) {
            auto shown =
                DecodeJPEG(WithSegmentAfterSoi(plain, ExifSegment(c.orientation, bigEndian)));
            ASSERT_TRUE(shown) << c.orientation;
            // Orientations 5 to 8 transpose the 64x32 picture, so it shows 32 wide.
            EXPECT_EQ(shown->Width(), c.swapped ? 32 : 64) << c.orientation;
            EXPECT_EQ(Corners(*shown), c.corners) << "orientation " << c.orientation;
        }
}

TEST(ExifOrientation, UnreadableBlocksMeanUpright) {
    const Bytes good = ExifSegment(6, false);
    // Drops the FF E1 marker and the two length bytes, leaving "Exif" and two zero bytes followed
    // by the TIFF data.
    const Bytes app1(good.begin() + 4, good.end()); // without marker and length
    EXPECT_EQ(ExifOrientationOf(app1), 6);
    // Cut anywhere before the end of the orientation entry (6 + 8 + 2 + 12 bytes).
    for (std::size_t keep = 0; keep < 28; ++keep)
        EXPECT_EQ(ExifOrientationOf({app1.data(), keep}), 1) << keep;
    Bytes wrongType = app1;
    // Offset 6 (Exif header) + 8 (TIFF header) + 2 (entry count) + 2 (tag) lands on the low byte
    // of the type field in little-endian order.
    wrongType[6 + 8 + 2 + 2] = 4; // LONG instead of SHORT
    EXPECT_EQ(ExifOrientationOf(wrongType), 1);
    // 9 is no defined orientation, so it must read as upright.
    const Bytes nine = ExifSegment(9, false);
    EXPECT_EQ(ExifOrientationOf(Bytes(nine.begin() + 4, nine.end())), 1) << "no such orientation";
}

} // namespace
} // namespace ornell
