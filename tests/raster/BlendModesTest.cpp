/*
 * Checks the blend modes of BlendModes.h and the helpers of BlendFormulas.h. Per-channel results
 * come through T, which blends opaque greys at full opacity so that CompositeBlend yields the
 * mode's own value. The dividing modes and the HSL modes are also compared with plainly written
 * reference formulas. Further tests pin how CompositeBlend treats opacity and alpha, and how the
 * numbers taken by CompositeBlendByNumber, CompositeBlendReturning and SimpleBlend map to modes.
 * They also require BlendBitmap and BlendColour to give the same bits as CompositeBlend applied
 * pixel by pixel.
 */
#include "raster/BlendModes.h"
#include "raster/BlendFormulas.h"

#include "PhotoLike.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace ornell {
namespace {

// The mode result T for one channel: F and B opaque grey, full opacity, so the composite
// blend gives T itself (Ra = 255, m = T, r = b − b + T).
int T(BlendMode mode, int f, int b) {
    Color32 pixel = Gray32(b);
    CompositeBlend(mode, Gray32(f), pixel, 255);
    EXPECT_EQ(AlphaComponent(pixel), 255);
    // A grey carries the same level in every channel, so red alone gives the result.
    return RedComponent(pixel);
}

TEST(BlendModes, ChannelFormulasAtThreePairs) {
    struct Row {
        BlendMode mode;
        int at100_200, at200_60, at30_90;
    };
    using enum BlendMode;
    // Each row gives T at (f, b) = (100, 200), (200, 60) and (30, 90). For Multiply these are
    // 20000 div 255 = 78, 12000 div 255 = 47 and 2700 div 255 = 10. Subtractive is f + b − 256
    // floored at 0, giving 44, 4 and 0.
    const Row rows[] = {
        {Normal, 100, 200, 30},
        {Multiply, 78, 47, 10},
        {Screen, 222, 213, 110},
        {Overlay, 189, 93, 21},
        {SoftLight, 190, 86, 45},
        {HardLight, 156, 172, 21},
        {GeometricMean, 141, 110, 52},
        {ColorDodge, 255, 255, 102},
        {ColorBurn, 115, 7, 0},
        {Darken, 100, 60, 30},
        {Lighten, 200, 200, 90},
        {Difference, 100, 140, 60},
        {Negation, 210, 250, 120},
        {Exclusion, 144, 167, 99},
        {Average, 150, 130, 60},
        {InverseColorDodge, 255, 255, 46},
        {InverseColorBurn, 58, 22, 0},
        {SoftDodge, 156, 138, 51},
        {SoftBurn, 185, 131, 23},
        {Reflect, 255, 65, 36},
        {Glow, 181, 205, 5},
        {Freeze, 225, 65, 0},
        {Heat, 135, 205, 0},
        {Additive, 255, 255, 120},
        {Subtractive, 44, 4, 0},
        {Interpolation, 157, 131, 39},
        {Stamp, 145, 205, 0},
        {Xor, 172, 244, 68},
        {And, 64, 8, 26},
        {Or, 236, 252, 94},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        EXPECT_EQ(T(row.mode, 100, 200), row.at100_200);
        EXPECT_EQ(T(row.mode, 200, 60), row.at200_60);
        EXPECT_EQ(T(row.mode, 30, 90), row.at30_90);
    }
}

TEST(BlendModes, DivisionGuardsAndFullWidthProducts) {
    using enum BlendMode;
    // At these inputs the formulas would divide by zero: by 255 − f for ColorDodge and Reflect, by
    // f for ColorBurn and Freeze, by 255 − b or b for the inverse modes. The expected value is the
    // guard's.
    for (int b : {0, 77, 255}) {
        EXPECT_EQ(T(ColorDodge, 255, b), 255) << b;
        EXPECT_EQ(T(ColorBurn, 0, b), 0) << b;
        EXPECT_EQ(T(InverseColorDodge, b, 255), 255) << b;
        EXPECT_EQ(T(InverseColorBurn, b, 0), 0) << b;
        EXPECT_EQ(T(Reflect, 255, b), 255) << b;
        EXPECT_EQ(T(Freeze, 0, b), 0) << b;
    }
    EXPECT_EQ(T(Reflect, 100, 200), 255) << "40000 div 155, not a 16-bit product";
    EXPECT_EQ(T(Subtractive, 128, 128), 0);
    EXPECT_EQ(T(Subtractive, 200, 100), 44);
    EXPECT_EQ(T(SoftDodge, 255, 0), 255);
    EXPECT_EQ(T(SoftBurn, 0, 255), 255);
}

TEST(BlendModes, EveryResultIsAByteForAllInputs) {
    // The simple blend takes T unclamped, the composite blend clamps its result: on opaque
    // pixels at full opacity both give T, so they agree only if every T is within 0..255.
    for (int n = 0; n < kBlendModeCount; ++n)
        for (int f = 0; f < 256; ++f)
            for (int b = 0; b < 256; ++b) {
                // Each channel gets its own mix of f and b. ASSERT stops at the first mismatch
                // rather than reporting every one of the 65536 pairs per mode.
                const Color32 F = Rgba(f, 255 - f, (f * 5) & 255);
                const Color32 B = Rgba(b, (b * 7) & 255, 255 - b);
                ASSERT_EQ(SimpleBlend(F, B, 255, n), CompositeBlendReturning(F, B, 255, n))
                    << "apply " << n << " f " << f << " b " << b;
            }
}

// The modes that divide, against the integer division they are defined by, for every pair
// of channels.
TEST(BlendModes, DividingModesEqualIntegerDivisionForEveryPair) {
    using enum BlendMode;
    struct Row {
        BlendMode mode;
        // Captureless lambdas convert to these function pointers, and each checks its zero divisor
        // before dividing.
        int (*plain)(int f, int b);
    };
    const Row rows[] = {
        {ColorDodge,
         [](int f, int b) { return f == 255 ? 255 : std::min(255, b * 255 / (255 - f)); }},
        {ColorBurn,
         [](int f, int b) { return f == 0 ? 0 : std::max(0, 255 - (255 - b) * 255 / f); }},
        {InverseColorDodge,
         [](int f, int b) { return b == 255 ? 255 : std::min(255, f * 255 / (255 - b)); }},
        {InverseColorBurn,
         [](int f, int b) { return b == 0 ? 0 : std::max(0, 255 - (255 - f) * 255 / b); }},
        {Reflect, [](int f, int b) { return f == 255 ? 255 : std::min(255, b * b / (255 - f)); }},
        {Glow, [](int f, int b) { return b == 255 ? 255 : std::min(255, f * f / (255 - b)); }},
        {Freeze,
         [](int f, int b) { return f == 0 ? 0 : std::max(0, 255 - (255 - b) * (255 - b) / f); }},
        {Heat,
         [](int f, int b) { return b == 0 ? 0 : std::max(0, 255 - (255 - f) * (255 - f) / b); }},
    };
    // Row y holds background level y under foreground levels 0..255, opaque, at full opacity:
    // every pixel becomes T, through the whole-row path.
    Bitmap32 layer(256, 256);
    // Foreground column x has red x and green 255 − x, so every foreground level meets every
    // background row y in the red channel.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) layer.SetPixel(x, y, Rgba(x, 255 - x, x ^ 0x5A));
    for (const Row& row : rows) {
        // BlendBitmap writes into picture, so the picture is rebuilt for each mode.
        Bitmap32 picture(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) picture.SetPixel(x, y, Rgba(y, y, 255 - y));
        BlendBitmap(picture, layer, row.mode, 255);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const Color32 f = layer.Pixel(x, y), b = Rgba(y, y, 255 - y);
                // Applies the reference formula to the one channel that the given component getter
                // picks out.
                auto plain = [&](int (*channel)(Color32)) {
                    return row.plain(channel(f), channel(b));
                };
                ASSERT_EQ(picture.Pixel(x, y),
                          Rgba(plain(RedComponent), plain(GreenComponent), plain(BlueComponent)))
                    << static_cast<int>(row.mode) << " at " << x << "," << y;
            }
    }
}

// The single-precision quotient is exact over its whole range, also where a quotient lies
// just below a whole number and the floats are coarsest.
TEST(BlendModes, ByteQuotientIsTheIntegerQuotient) {
    // Every 16-bit numerator is tried against a few divisors, 1 and 255 among them.
    for (int n = 0; n <= 65535; ++n)
        for (int d : {1, 2, 3, 7, 128, 254, 255})
            ASSERT_EQ(blend::ByteQuotient(n, d), n / d) << n << " / " << d;
    // Numerators near 2^24, and just below a multiple of d, test where the float mantissa runs
    // out. When d is a power of two, (1 << 24) / d * d equals 2^24, which the check on the next
    // line leaves out.
    for (int d = 1; d <= 255; ++d)
        for (int n : {(1 << 24) - 1, (1 << 24) / d * d - 1, (1 << 24) / d * d, 65025})
            if (n < (1 << 24)) {
                ASSERT_EQ(blend::ByteQuotient(n, d), n / d) << n << " / " << d;
            }
}

TEST(BlendModes, DivisionBy255WithoutADivision) {
    // 65279 is 255 × 256 − 1, so the quotients run over 0..255.
    for (int x = 0; x <= 65279; ++x)
        ASSERT_EQ(blend::Div255(static_cast<std::uint16_t>(x)), x / 255) << x;
}

TEST(BlendModes, Tables) {
    // Entries are square roots rounded to nearest, so both 3 and 6 give 2. They stop at 255, so
    // 65535 stays at 255 rather than 256.
    const std::pair<int, int> roots[] = {{0, 0},       {2, 1},      {3, 2},  {6, 2},
                                         {7, 3},       {12, 3},     {13, 4}, {65025, 255},
                                         {65280, 255}, {65535, 255}};
    for (auto [i, root] : roots) EXPECT_EQ(blend::kSquareRootTable[i], root) << i;
    // Entries follow a half cosine from 0 up to 128, rounded to nearest.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(blend::kCosineTable[i],
                  static_cast<int>(std::nearbyint(64 - 64 * std::cos(i * M_PI / 255))))
            << i;
    EXPECT_EQ(blend::kCosineTable[255], 128);
}

TEST(BlendModes, WholeColourModes) {
    const Color32 red = Rgba(255, 0, 0), grey = Gray32(128);
    const Color32 blue = Rgba(20, 40, 200), dark = Rgba(60, 30, 10);
    struct Row {
        BlendMode mode;
        Color32 f, b, expected;
    };
    // Each channel mode takes its one channel from the foreground and the other two from the
    // background, as the last three rows show with blue over dark.
    const Row rows[] = {
        // Red's hue and saturation at the grey's lightness 128/255 > 0.5: m2 = 1, m1 = 1/255.
        {BlendMode::Color, red, grey, Rgba(255, 1, 1)},
        {BlendMode::Saturation, red, grey, Rgba(255, 1, 1)},
        // A grey background has no saturation to give the hue.
        {BlendMode::Hue, red, grey, grey},
        {BlendMode::Luminosity, grey, red, Rgba(255, 1, 1)},
        {BlendMode::Luminosity, Gray32(0), blue, Gray32(0)},
        {BlendMode::Hue, blue, dark, Rgba(10, 16, 60)},
        {BlendMode::Saturation, blue, dark, Rgba(64, 29, 6)},
        {BlendMode::Color, blue, dark, Rgba(6, 13, 64)},
        {BlendMode::Luminosity, blue, dark, Rgba(189, 94, 31)},
        {BlendMode::RedChannel, blue, dark, Rgba(20, 30, 10)},
        {BlendMode::GreenChannel, blue, dark, Rgba(60, 40, 10)},
        {BlendMode::BlueChannel, blue, dark, Rgba(60, 30, 200)},
    };
    for (const Row& row : rows) {
        Color32 pixel = row.b;
        CompositeBlend(row.mode, row.f, pixel, 255);
        EXPECT_EQ(pixel, row.expected)
            << static_cast<int>(row.mode) << std::hex << " got " << pixel;
    }
}

// The hue, saturation, colour and luminosity modes as plainly written: the conversions with
// a branch for each case, in single precision.
struct PlainHSL {
    float h, s, l;
};

// Gives hue, saturation and lightness in 0..1. The hue is counted in sixths of a turn and then
// divided by 6.
PlainHSL PlainToHSL(Color32 c) {
    const float r = RedComponent(c) * (1.0f / 255.0f), g = GreenComponent(c) * (1.0f / 255.0f),
                b = BlueComponent(c) * (1.0f / 255.0f);
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float l = (mx + mn) * 0.5f;
    // Equal channels make a grey, with hue and saturation 0.
    if (mx == mn) return {0, 0, l};
    const float d = mx - mn;
    const float s = l < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
    float h;
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    h = h / 6.0f;
    // A red-led colour with blue above green gives a negative hue, which wraps to just below 1.
    if (h < 0) h = h + 1.0f;
    return {h, s, l};
}

int PlainChannel(float m1, float m2, float h) {
    // Hue is wrapped into 0..1 first, so callers may pass h + 1/3 or h − 1/3 freely.
    h = h - std::floor(h);
    float v = m1;
    if (6.0f * h < 1.0f)
        v = m1 + (m2 - m1) * h * 6.0f;
    else if (2.0f * h < 1.0f)
        v = m2;
    else if (3.0f * h < 2.0f)
        v = m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
    // Rounds the 0..1 level to the nearest of 0..255.
    return static_cast<int>(std::nearbyint(v * 255.0f));
}

Color32 PlainFromHSL(PlainHSL c) {
    // Without saturation the result is the grey of the lightness.
    if (c.s == 0) return Gray32(static_cast<int>(std::nearbyint(c.l * 255.0f)));
    // At lightness 128/255 with full saturation, m2 = l + 1 − l = 1 and m1 = 2l − 1 = 1/255. For
    // red this gives Rgba(255, 1, 1), as in the whole-colour test.
    const float m2 = c.l <= 0.5f ? c.l * (1.0f + c.s) : c.l + c.s - c.l * c.s;
    const float m1 = 2.0f * c.l - m2;
    return Rgba(PlainChannel(m1, m2, c.h + 1.0f / 3.0f), PlainChannel(m1, m2, c.h),
                PlainChannel(m1, m2, c.h - 1.0f / 3.0f));
}

// Every pair of a palette with ties, greys and extremes, then random pairs: opaque, at full
// opacity, so each blended pixel is the mode's result itself.
TEST(BlendBitmap, HslModesEqualThePlainConversions) {
    // Seven levels per channel give 343 colours, including ties between channels, greys and the
    // extremes 0 and 255.
    std::vector<Color32> palette;
    for (int r : {0, 1, 64, 127, 128, 254, 255})
        for (int g : {0, 1, 64, 127, 128, 254, 255})
            for (int b : {0, 1, 64, 127, 128, 254, 255}) palette.push_back(Rgba(r, g, b));
    const int n = static_cast<int>(palette.size());
    const int randomRows = 200;
    // The first n rows place palette[y] under palette[x], so every ordered pair appears once. The
    // 200 further rows hold random opaque pairs.
    Bitmap32 background(n, n + randomRows), layer(n, n + randomRows);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            background.SetPixel(x, y, palette[static_cast<std::size_t>(y)]);
            layer.SetPixel(x, y, palette[static_cast<std::size_t>(x)]);
        }
    // A fixed seed makes the random rows the same on every run.
    std::mt19937 random(11);
    for (int y = n; y < n + randomRows; ++y)
        for (int x = 0; x < n; ++x) {
            background.SetPixel(x, y, random() | 0xFF000000u);
            layer.SetPixel(x, y, random() | 0xFF000000u);
        }
    struct Row {
        BlendMode mode;
        bool hueOfF, saturationOfF, lightnessOfF; // else of B
    };
    const Row rows[] = {
        {BlendMode::Hue, true, false, false},
        {BlendMode::Saturation, false, true, false},
        {BlendMode::Color, true, true, false},
        {BlendMode::Luminosity, false, false, true},
    };
    for (const Row& row : rows) {
        // Each mode starts from its own copy of the background.
        Bitmap32 picture = background;
        BlendBitmap(picture, layer, row.mode, 255);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < n; ++x) {
                const Color32 f = layer.Pixel(x, y), b = background.Pixel(x, y);
                const PlainHSL fc = PlainToHSL(f), bc = PlainToHSL(b);
                // Takes each component from the foreground or the background as the row's flags
                // say, then converts the result back.
                const PlainHSL mixed{(row.hueOfF ? fc : bc).h, (row.saturationOfF ? fc : bc).s,
                                     (row.lightnessOfF ? fc : bc).l};
                ASSERT_EQ(picture.Pixel(x, y), PlainFromHSL(mixed))
                    << static_cast<int>(row.mode) << std::hex << " f " << f << " b " << b;
            }
    }
}

TEST(CompositeBlend, OpacityAndAlpha) {
    const Color32 b = Rgba(10, 200, 90, 140);
    for (int mode = 0; mode < kBlendModeCount; ++mode) {
        Color32 pixel = b;
        CompositeBlend(static_cast<BlendMode>(mode), Rgba(1, 2, 3, 255), pixel, 0);
        EXPECT_EQ(pixel, b) << "opacity 0, mode " << mode;
        CompositeBlend(static_cast<BlendMode>(mode), Rgba(1, 2, 3, 0), pixel, 255);
        EXPECT_EQ(pixel, b) << "transparent foreground, mode " << mode;
        CompositeBlend(static_cast<BlendMode>(mode), Rgba(1, 2, 3, 1), pixel, 254);
        EXPECT_EQ(pixel, b) << "c = (254 × 1) div 255 = 0, mode " << mode;
    }

    Color32 pixel = b;
    CompositeBlend(BlendMode::Normal, Rgba(1, 2, 3), pixel, 255);
    EXPECT_EQ(pixel, Rgba(1, 2, 3)) << "Normal, opaque, full opacity replaces";

    // Over a transparent background the foreground colour shows unchanged, with alpha c.
    pixel = Rgba(50, 60, 70, 0);
    // c = (200 × 128) div 255 = 100.
    CompositeBlend(BlendMode::Multiply, Rgba(255, 255, 255, 200), pixel, 128);
    EXPECT_EQ(pixel, Rgba(255, 255, 255, 100));

    // Half-transparent both ways: c = 100, Ra = 100 + 100 − 39 = 161; red: m = 200 −
    // (100 × (200 − 78)) div 255 = 153, r = 100 − 62 + 95 = 133.
    pixel = Rgba(100, 100, 100, 100);
    CompositeBlend(BlendMode::Multiply, Rgba(200, 200, 200, 200), pixel, 128);
    EXPECT_EQ(pixel, Rgba(133, 133, 133, 161));
}

TEST(CompositeBlend, NumberingsAgreeExceptFourToSix) {
    const Color32 f = Rgba(100, 200, 30, 220), b = Rgba(200, 60, 90, 180);
    for (int n = 0; n < kBlendModeCount; ++n) {
        Color32 byComposite = b;
        CompositeBlendByNumber(n, f, byComposite, 200);
        const Color32 byApply = CompositeBlendReturning(f, b, 200, n);
        // Only numbers 4, 5 and 6 map to different modes in the two numberings.
        if (n >= 4 && n <= 6)
            EXPECT_NE(byComposite, byApply) << n;
        else
            EXPECT_EQ(byComposite, byApply) << n;
    }
    // Each pair gives the number CompositeBlendReturning takes and the CompositeBlendByNumber
    // number with the same result; for example, apply 4 matches composite 6.
    const std::pair<int, int> moved[] = {{4, 6}, {5, 4}, {6, 5}}; // apply # -> composite #
    for (auto [apply, composite] : moved) {
        Color32 expected = b;
        CompositeBlendByNumber(composite, f, expected, 200);
        EXPECT_EQ(CompositeBlendReturning(f, b, 200, apply), expected) << apply;
    }
    // Numbers outside the modes, whether negative or too large, leave the background unchanged in
    // both forms.
    for (int outside : {-1, 37, 1000}) {
        Color32 pixel = b;
        CompositeBlendByNumber(outside, f, pixel, 255);
        EXPECT_EQ(pixel, b) << outside;
        EXPECT_EQ(CompositeBlendReturning(f, b, 255, outside), b) << outside;
    }
}

TEST(SimpleBlend, IgnoresAlphaAndKeepsTheBackgroundAlpha) {
    const Color32 f = Rgba(200, 100, 50, 0), b = Rgba(10, 20, 30, 77);
    // Multiply gives x = (7, 7, 5); (b × 127 + 128 × x) div 255.
    EXPECT_EQ(SimpleBlend(f, b, 128, 1), Rgba(8, 13, 17, 77));
    // At full opacity, mode 0 gives the foreground colour with the background's alpha of 77.
    EXPECT_EQ(SimpleBlend(f, b, 255, 0), SetAlpha(f, 77));
    EXPECT_EQ(SimpleBlend(f, b, 0, 9), b);
    EXPECT_EQ(SimpleBlend(f, b, 255, 37), Rgba(0, 0, 0, 77)) << "unknown number: black";
    // Apply 4 takes the rounded square root of the product: √(200 × 10) ≈ 44.7 gives 45, and √(50
    // × 30) ≈ 38.7 gives 39.
    EXPECT_EQ(SimpleBlend(f, b, 255, 4), Rgba(45, 45, 39, 77)) << "apply 4: Geometric Mean";
}

// The whole-picture forms take a faster path over opaque rows; they must give the bits of
// the per-pixel blend everywhere.
void ExpectWholePictureFormsMatch(const Bitmap32& picture, const Bitmap32& layer,
                                  std::initializer_list<int> opacities) {
    // The colour is half transparent, so BlendColour is also tried with a foreground that is not
    // opaque.
    const Color32 colour = Rgba(240, 120, 30, 180);
    for (int mode = 0; mode < kBlendModeCount; ++mode)
        for (int opacity : opacities) {
            const auto m = static_cast<BlendMode>(mode);
            Bitmap32 expected = picture;
            // The reference runs CompositeBlend on each pixel in turn, through the raw pixel
            // arrays of two pictures of the same size.
            for (std::size_t i = 0; i < expected.PixelCount(); ++i)
                CompositeBlend(m, layer.Bits()[i], expected.Bits()[i], opacity);
            Bitmap32 whole = picture;
            BlendBitmap(whole, layer, m, opacity);
            ASSERT_EQ(whole, expected) << "mode " << mode << " opacity " << opacity;

            expected = picture;
            for (std::size_t i = 0; i < expected.PixelCount(); ++i)
                CompositeBlend(m, colour, expected.Bits()[i], opacity);
            whole = picture;
            BlendColour(whole, colour, m, opacity);
            ASSERT_EQ(whole, expected) << "colour, mode " << mode << " opacity " << opacity;
        }
}

TEST(BlendBitmap, EqualsThePixelByPixelBlendOnAPhotograph) {
    const int w = 67, h = 23;
    Bitmap32 picture = test::MakePhotoLike(w, h, 3);
    Bitmap32 layer = test::MakePhotoLike(w, h, 9);
    std::mt19937 random(5);
    for (std::size_t i = 0; i < layer.PixelCount(); ++i)
        layer.Bits()[i] = SetAlpha(layer.Bits()[i], static_cast<int>(random() % 256));
    for (int x = 0; x < w; ++x) { // rows 4 and 11 are not opaque; the others are
        picture.SetPixel(x, 4, SetAlpha(picture.Pixel(x, 4), x * 3));
        picture.SetPixel(x, 11, SetAlpha(picture.Pixel(x, 11), 0));
    }
    // Only the last pixel of row 17 is not opaque, so a row that is almost all opaque is covered
    // too.
    picture.SetPixel(w - 1, 17, SetAlpha(picture.Pixel(w - 1, 17), 254));
    ExpectWholePictureFormsMatch(picture, layer, {0, 1, 97, 255});
}

TEST(BlendBitmap, EqualsThePixelByPixelBlendForEveryLevelAndAlpha) {
    // Opaque background level y under foreground alpha x and level y, x: every product of
    // two bytes the faster path divides.
    Bitmap32 picture(256, 256), layer(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Level y sits in the red and blue channels and the layer's alpha is x, so each
            // background level meets each foreground alpha.
            picture.SetPixel(x, y, Rgba(y, x, 255 - y));
            layer.SetPixel(x, y, Rgba(y, x, (x * 3) & 255, x));
        }
    ExpectWholePictureFormsMatch(picture, layer, {255, 131});
}

// Hue and Color onto a colour look their result up by the background's largest and smallest
// channel: every such pair, whichever channel holds them, against the per-pixel blend.
TEST(BlendColour, HueAndColorForEveryMaximumAndMinimum) {
    Bitmap32 picture(256, 768);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Three bands of 256 rows each change which channel holds x, y and their mean, so
            // every largest-and-smallest pair appears in every pair of channels. The last band
            // puts alpha 77 on its diagonal.
            const int mid = (x + y) / 2;
            picture.SetPixel(x, y, Rgba(x, y, mid));
            picture.SetPixel(x, y + 256, Rgba(mid, x, y));
            picture.SetPixel(x, y + 512, Rgba(y, mid, x, x == y ? 77 : 255));
        }
    // The colours include a half-transparent one, a grey and a fully transparent green.
    for (BlendMode mode : {BlendMode::Hue, BlendMode::Color})
        for (Color32 colour :
             {Rgba(38, 70, 140), Rgba(200, 40, 90, 150), Gray32(128), Rgba(0, 255, 0, 0)})
            for (int opacity : {255, 64}) {
                Bitmap32 expected = picture;
                for (std::size_t i = 0; i < expected.PixelCount(); ++i)
                    CompositeBlend(mode, colour, expected.Bits()[i], opacity);
                Bitmap32 whole = picture;
                BlendColour(whole, colour, mode, opacity);
                ASSERT_EQ(whole, expected) << std::hex << colour << " opacity " << opacity;
            }
}

TEST(BlendBitmap, DifferentSizesDoNothing) {
    Bitmap32 picture = test::MakePhotoLike(8, 8);
    const Bitmap32 before = picture;
    // The layer is 8 × 9 against an 8 × 8 picture, so it is ignored and the picture stays as it
    // was.
    BlendBitmap(picture, Bitmap32(8, 9, 0xFFFFFFFF), BlendMode::Normal, 255);
    EXPECT_EQ(picture, before);
}

} // namespace
} // namespace ornell
