/*
 * Checks the packed colour helpers, the weighted blend of one colour onto another, and the
 * Bitmap32 picture against values worked out by hand. Colours are 0xAARRGGBB words. The pictures
 * are kept small, changed through SetSize, fills, lines or Draw, and read back pixel by pixel or
 * compared whole with ==. The large-picture test also relies on a block given back being handed
 * out again for a picture of the same size.
 */
#include "raster/Bitmap32.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(Rgba, ComposeTakesEachPartModulo256) {
    // Red 0x112 keeps 0x12 and alpha 0x178 keeps 0x78. Gray32(200, 10) puts 0xC8 in each colour
    // channel and 0x0A in alpha.
    EXPECT_EQ(Rgba(0x112, 0x34, 0x56, 0x178), 0x78123456u);
    EXPECT_EQ(Gray32(200, 10), 0x0AC8C8C8u);
    EXPECT_EQ(SetAlpha(0x12345678, 0xFF), 0xFF345678u);
}

TEST(Rgba, IntensityAndDeviceColour) {
    EXPECT_EQ(Intensity(0xFFFFFFFF), 255);
    EXPECT_EQ(Intensity(0xFF000000), 0);
    EXPECT_EQ(Intensity(Rgba(100, 0, 0)), 23); // 61 * 100 >> 8
    // ToDeviceColor swaps red and blue and clears alpha; FromDeviceColor swaps them back and sets
    // alpha to 255.
    EXPECT_EQ(ToDeviceColor(0x80123456), 0x00563412u);
    EXPECT_EQ(FromDeviceColor(0x00563412), 0xFF123456u);
}

// Worked cases of the blend rule (256 b + 128 + (f - b) w) div 256 and the master-alpha
// weight ((M + 1) * Fa) div 256.
TEST(BlendOnto, WorkedCases) {
    struct Case {
        Color32 f, b;
        int master;
        Color32 expected;
    };
    // Half white over black, worked: the weight is (256 × 128) div 256 = 128; a colour channel is
    // (0 + 128 + 255 × 128) div 256 = 128; alpha is (256 × 255 + 128 + (128 − 255) × 128) div 256
    // = 192, hence 0xC0808080.
    const Case cases[] = {
        {0x00FFFFFF, 0xFF102030, 255, 0xFF102030}, // transparent source: unchanged
        {0xFF102030, 0x00FFFFFF, 255, 0xFF102030}, // opaque source: replaced, alpha too
        {0x80FFFFFF, 0xFF000000, 255, 0xC0808080}, // half white over black
        {0x80000000, 0x00FFFFFF, 255, 0x40808080}, // alpha blends like the colours
        {0xFFFFFFFF, 0xFF000000, 127, 0xFF7F7F7F}, // weight (128 * 255) div 256 = 127
        {0xFFFFFFFF, 0xFF000000, 0, 0xFF000000},   // weight 0: unchanged
        {0xFFFFFFFF, 0xFF000000, 254, 0xFFFDFDFD}, // weight 254, no shortcut to replace
        {0x01FFFFFF, 0xFF000000, 254, 0xFF000000}, // weight (255 * 1) div 256 = 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendOnto(c.f, c.b, c.master), c.expected)
            << std::hex << c.f << " onto " << c.b << " master " << std::dec << c.master;
}

// Every 8-bit result stays in range and moves from b toward f monotonically with the weight.
TEST(BlendOnto, ExhaustiveChannelProperties) {
    // A colour below 256 sits in the blue byte alone, so only BlueComponent is checked. Steps of 3
    // and 5 sample the pairs.
    for (int f = 0; f < 256; f += 3)
        for (int b = 0; b < 256; b += 5) {
            // Starting from b means even the weight-1 result must not move away from f.
            int previous = b;
            for (int w = 1; w < 256; ++w) {
                const int v = BlueComponent(
                    BlendWeighted(static_cast<Color32>(f), static_cast<Color32>(b), w));
                ASSERT_GE(v, std::min(f, b));
                ASSERT_LE(v, std::max(f, b));
                ASSERT_TRUE(f >= b ? v >= previous : v <= previous) << f << " " << b << " " << w;
                previous = v;
            }
        }
}

TEST(Bitmap32, SetSizeClearsOnlyWhenTheSizeChanges) {
    Bitmap32 b(3, 2, 0xFF112233);
    b.SetSize(3, 2);
    EXPECT_EQ(b.Pixel(2, 1), 0xFF112233u);
    // 2 × 3 holds as many pixels as 3 × 2, yet the changed shape still clears every pixel to 0.
    b.SetSize(2, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(b.Pixel(x, y), 0u);
    Bitmap32 other(5, 4, 0xFFFFFFFF);
    b.SetSizeFrom(other);
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Pixel(4, 3), 0u) << "SetSizeFrom copies no pixels";
    b.SetSize(0, 0);
    EXPECT_TRUE(b.Empty());
}

// Large pictures reuse the memory of pictures of their size given back: a new one still
// starts transparent black, whatever the one before left in it, and several alive at once
// never share memory.
TEST(Bitmap32, LargePicturesReusingMemoryStartCleared) {
    // 2000 × 1500 pixels take 12,000,000 bytes. The address of the first block is kept only for
    // comparison and is never read.
    const int w = 2000, h = 1500;
    const Color32* firstBits = nullptr;
    {
        Bitmap32 painted(w, h, 0xFF123456u);
        firstBits = painted.Bits();
    }
    Bitmap32 fresh(w, h);
    EXPECT_EQ(fresh.Bits(), firstBits) << "the given-back block is taken again";
    EXPECT_EQ(fresh, Bitmap32(w, h, 0));
    Bitmap32 second(w, h, 0xFFFFFFFFu), third(w, h);
    EXPECT_NE(second.Bits(), fresh.Bits());
    EXPECT_NE(third.Bits(), second.Bits());
    EXPECT_NE(third.Bits(), fresh.Bits());
    // Giving back `second` leaves a block of this size free, and SetSize on an empty picture must
    // still hand it over cleared.
    second = Bitmap32();
    Bitmap32 fourth;
    fourth.SetSize(w, h);
    EXPECT_EQ(fourth, fresh);
    Bitmap32 other(w, h + 1);
    EXPECT_EQ(other.Pixel(w - 1, h), 0u) << "another size gets cleared memory too";
}

TEST(Bitmap32, SetSizeRefusesNegativeAndHugeSizesBeforeAllocating) {
    Bitmap32 b(2, 2, 0xFF000000);
    EXPECT_THROW(b.SetSize(-1, 5), std::invalid_argument);
    EXPECT_THROW(b.SetSize(100000, 100000), std::length_error);
    // The refusal comes before anything changes: the size and the pixels stay as they were.
    EXPECT_EQ(b.Width(), 2);
    EXPECT_EQ(b.Pixel(1, 1), 0xFF000000u);
}

TEST(Bitmap32, AssignCopiesPixelsModeAndMasterAlpha) {
    Bitmap32 a(2, 1, 0x80402010);
    a.drawMode = DrawMode::Blend;
    a.masterAlpha = 99;
    Bitmap32 b;
    b.Assign(a);
    EXPECT_EQ(b, a);
}

TEST(Bitmap32, FillsAndLinesAreClipped) {
    Bitmap32 b(4, 3, 0);
    // The rectangle's right and bottom edges are exclusive, so {-5, -5, 2, 1} covers only (0, 0)
    // and (1, 0). In HorzLine and VertLine the third argument is the colour and the fourth the
    // length, as the expected table shows. The line from (3, 2) of length 10 is cut at width 4,
    // which leaves only (3, 2).
    b.FillRect({-5, -5, 2, 1}, 1);
    b.HorzLine(3, 2, 2, 10);
    b.VertLine(0, 1, 3, 100);
    b.HorzLine(0, 1, 4, -3); // negative length draws nothing
    const Color32 expected[3][4] = {{1, 1, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 2}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(Bitmap32, DrawByModeAndClipping) {
    Bitmap32 source(2, 2);
    source.SetPixel(0, 0, 0x00FFFFFF);
    source.SetPixel(1, 0, 0xFF0000FF);
    source.SetPixel(0, 1, 0x80FFFFFF);
    source.SetPixel(1, 1, 0x00000000);

    Bitmap32 opaque(3, 3, 0xFF000000);
    // Source (0, 0) would land at (-1, 2) and the second source row at y = 3, both outside the
    // picture.
    opaque.Draw(-1, 2, source); // only source (1, 0) lands, at (0, 2)
    EXPECT_EQ(opaque.Pixel(0, 2), 0xFF0000FFu);
    EXPECT_EQ(opaque.Pixel(1, 2), 0xFF000000u);

    Bitmap32 copied(2, 2, 0xFF000000);
    copied.Draw(0, 0, source);
    EXPECT_EQ(copied, source) << "opaque mode copies even transparent pixels";

    source.drawMode = DrawMode::Blend;
    Bitmap32 blended(2, 2, 0xFF000000);
    blended.Draw(0, 0, source);
    EXPECT_EQ(blended.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(blended.Pixel(1, 0), 0xFF0000FFu);
    EXPECT_EQ(blended.Pixel(0, 1), 0xC0808080u);
    EXPECT_EQ(blended.Pixel(1, 1), 0xFF000000u);
}

TEST(Bitmap32, DrawStretchedSamplesPixelCentres) {
    Bitmap32 source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.SetPixel(x, y, static_cast<Color32>(10 * y + x));

    Bitmap32 half(2, 2);
    // Each destination pixel samples the source at its centre. Destination x 1 maps to (1 + 0.5) ×
    // 2 = 3, so (1, 0) reads source (3, 1) = 13.
    half.DrawStretched(half.BoundsRect(), source.BoundsRect(), source);
    EXPECT_EQ(half.Pixel(0, 0), 11u);
    EXPECT_EQ(half.Pixel(1, 0), 13u);
    EXPECT_EQ(half.Pixel(0, 1), 31u);
    EXPECT_EQ(half.Pixel(1, 1), 33u);

    Bitmap32 twice(4, 4);
    twice.DrawStretched(twice.BoundsRect(), {1, 1, 3, 3}, source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(twice.Pixel(x, y), static_cast<Color32>(10 * (1 + y / 2) + 1 + x / 2));

    // A destination partly outside keeps the mapping of the whole rectangle.
    Bitmap32 clipped(2, 2);
    // The 4 × 4 destination starts at (-2, -2), so pixel (0, 0) is its (2, 2) and reads source (2,
    // 2) = 22.
    clipped.DrawStretched({-2, -2, 2, 2}, source.BoundsRect(), source);
    EXPECT_EQ(clipped.Pixel(0, 0), 22u);
}

TEST(Bitmap32, DropAlphaMakesEveryPixelOpaque) {
    Bitmap32 b(2, 1);
    b.SetPixel(0, 0, 0x00123456);
    b.SetPixel(1, 0, 0x80FFFFFF);
    b.DropAlpha();
    EXPECT_EQ(b.Pixel(0, 0), 0xFF123456u);
    EXPECT_EQ(b.Pixel(1, 0), 0xFFFFFFFFu);
}

} // namespace
} // namespace ornell
