/*
 * Checks the Gaussian blur against PlainBlur, a slow reference that premultiplies the whole
 * picture, runs the chosen line filter over every column channel by channel, divides back, and
 * then does the same for the rows. Lower-level tests pin down GaussianSigma, the rounding of
 * Premultiply and Unpremultiply, the recursive filter on flat lines and steps, and the run-length
 * curve's shape. The lane kernels must match the one-line filters bit for bit, padding lanes
 * included. The GaussianBlur tests then demand exact equality with the reference across shapes,
 * radii, alpha mixes and both methods, and check transparency, direction and flat pictures.
 */
#include "raster/GaussianBlur.h"
#include "raster/Random.h"
#include "raster/RecursiveGaussian.h"
#include "raster/RunLengthGaussian.h"

#include "PhotoLike.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

using Line = std::vector<std::uint8_t>;

// The blur read straight from its description: the whole picture premultiplied, every column
// filtered channel by channel with the line filter, divided back; then the same for the rows.
Bitmap32 PlainBlur(Bitmap32 b, double horizontal, double vertical, bool recursive) {
    // Each pass premultiplies and divides back on its own, so the second pass starts from the
    // rounded result of the first; the fast code has to round the same way to be equal. A radius
    // of zero or less skips even that round trip.
    auto pass = [&](bool columns, double radius) {
        if (radius <= 0) return;
        const double sigma = GaussianSigma(radius);
        const RecursiveGaussianConstants c = MakeRecursiveGaussianConstants(sigma);
        // Both the recursive constants and the run-length curve are built, and only one of them is
        // used, depending on recursive.
        const RunLengthCurve curve = MakeRunLengthCurve(sigma);
        RunLengthScratch scratch;
        for (std::size_t i = 0; i < b.PixelCount(); ++i) b.Bits()[i] = Premultiply(b.Bits()[i]);
        const int lines = columns ? b.Width() : b.Height();
        const int n = columns ? b.Height() : b.Width();
        for (int k = 0; k < lines; ++k)
            for (int shift = 0; shift < 32; shift += 8) {
                // Returns a reference so the same lambda both reads and writes; for columns k is
                // the x and i the y.
                auto at = [&](int i) -> Color32& {
                    return columns ? b.ScanLine(i)[k] : b.ScanLine(k)[i];
                };
                Line v(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) v[i] = (at(i) >> shift) & 0xFF;
                if (recursive)
                    RecursiveGaussianLine(c, v, v);
                else
                    RunLengthGaussianLine(curve, v, v, scratch);
                for (int i = 0; i < n; ++i)
                    at(i) = (at(i) & ~(0xFFu << shift)) | (Color32{v[i]} << shift);
            }
        for (std::size_t i = 0; i < b.PixelCount(); ++i) b.Bits()[i] = Unpremultiply(b.Bits()[i]);
    };
    // Columns, which the vertical radius governs, come first; with rounding between passes, the
    // other order would give different bits.
    pass(true, vertical);
    pass(false, horizontal);
    return b;
}

// GaussianBlur works in place, so taking b by value gives every call a fresh copy.
Bitmap32 Blurred(Bitmap32 b, double horizontal, double vertical,
                 GaussianBlurFilter::Method method = GaussianBlurFilter::Method::Recursive) {
    GaussianBlur(b, horizontal, vertical, method);
    return b;
}

// A photograph whose alpha falls from opaque on the left to transparent on the right, with a
// fully transparent strip.
Bitmap32 Translucent(int w, int h) {
    Bitmap32 b = test::MakePhotoLike(w, h, 3, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, SetAlpha(b.Pixel(x, y), x < w / 5 ? 0 : 255 - 255 * x / w));
    return b;
}

TEST(GaussianSigma, FromRadius) {
    EXPECT_NEAR(GaussianSigma(1), 0.60077, 1e-5);
    EXPECT_NEAR(GaussianSigma(7), 2.40309, 1e-5);
    // The sign of the radius is ignored.
    EXPECT_EQ(GaussianSigma(-7), GaussianSigma(7));
}

TEST(Premultiply, RoundsToNearestAndDividesBackFactorFirst) {
    struct Case {
        Color32 in, premultiplied, divided;
    };
    const Case cases[] = {
        {0xFF336699, 0xFF336699, 0xFF336699},           // opaque: untouched
        {0x00FFFFFF, 0x00000000, 0x00FFFFFF},           // transparent: colours to 0, kept
        {Rgba(255, 128, 1, 128), Rgba(128, 64, 1, 128), // 128 * 128 / 255 = 64.25
         Rgba(255, 255, 2, 128)},
        // 25 * (255 / 50) is 127.49999999999999 in doubles, not the tie 127.5.
        {Rgba(25, 0, 0, 50), Rgba(5, 0, 0, 50), Rgba(127, 0, 0, 50)},
        {Rgba(200, 0, 0, 1), Rgba(1, 0, 0, 1), Rgba(255, 0, 0, 1)}, // limited to 255
    };
    // Unpremultiply is applied to the input itself, not to the premultiplied value: 128 * 255 /
    // 128 = 255 and 1 * 255 / 128 = 1.99, which rounds to 2.
    for (const Case& c : cases) {
        EXPECT_EQ(Premultiply(c.in), c.premultiplied) << std::hex << c.in;
        EXPECT_EQ(Unpremultiply(c.in), c.divided) << std::hex << c.in;
    }
}

TEST(RecursiveGaussianLine, UniformLinesStayUniform) {
    for (double radius : {2.0, 30.0, 240.0}) {
        const auto c = MakeRecursiveGaussianConstants(GaussianSigma(radius));
        for (std::uint8_t v : {0, 1, 77, 254, 255})
            for (std::size_t n : {1, 2, 3, 5, 9, 400}) {
                Line line(n, v);
                RecursiveGaussianLine(c, line, line);
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_NEAR(line[i], v, 1) << "radius " << radius << " n " << n << " i " << i;
            }
    }
}

TEST(RecursiveGaussianLine, StepFollowsTheGaussianIntegral) {
    // A black-to-white step at 199.5 blurred with sigma gives 255 * Phi((i - 199.5) / sigma).
    for (double radius : {4.0, 10.0, 40.0}) {
        const double sigma = GaussianSigma(radius);
        Line line(400, 0);
        std::fill(line.begin() + 200, line.end(), 255);
        RecursiveGaussianLine(MakeRecursiveGaussianConstants(sigma), line, line);
        for (int i = 0; i < 400; ++i) {
            // 0.5 erfc(-z / sqrt 2) is the normal distribution Phi(z); the step lies between
            // positions 199 and 200.
            const double expected = 255 * 0.5 * std::erfc(-(i - 199.5) / (sigma * std::sqrt(2.0)));
            ASSERT_NEAR(line[i], expected, 3) << "radius " << radius << " at " << i;
        }
    }
}

// The lanes kernel against the line filter, lane by lane, with every set of vector
// instructions the processor has, for every lane count it offers, rows wider than the lanes,
// lines shorter and longer than the four positions that reach past each end, and radii from
// the smallest recursive one to the largest.
TEST(RecursiveGaussianLanes, EveryLaneEqualsTheLineFilter) {
    // A fixed seed keeps the random lines the same on every run.
    Random random(7);
    for (const VectorInstructions set : AvailableVectorInstructions())
        for (const int lanes : kRecursiveLaneCounts)
            for (const int extra : {0, 8})
                for (const int n : {1, 2, 3, 4, 5, 6, 9, 64, 333})
                    for (const double radius : {1.5, 5.0, 30.0, 300.0}) {
                        const auto c = MakeRecursiveGaussianConstants(GaussianSigma(radius));
                        // With extra 8, the stride reaches past the lanes, and the columns beyond
                        // them must keep their 0xAB fill.
                        const int stride = lanes + extra;
                        Line x(static_cast<std::size_t>(n) * stride), y(x.size(), 0xAB);
                        for (auto& v : x) v = static_cast<std::uint8_t>(random.Below(256));
                        // A double scratch of one value per lane and position, handed to the
                        // kernel.
                        std::vector<double> p(static_cast<std::size_t>(n) * lanes);
                        RecursiveGaussianLanes(c, n, lanes, stride, x.data(), p.data(), y.data(),
                                               set);
                        for (int l = 0; l < stride; ++l) {
                            Line line(static_cast<std::size_t>(n)), expected(line.size(), 0xAB);
                            for (int i = 0; i < n; ++i) line[i] = x[i * stride + l];
                            // For padding columns (l >= lanes), expected stays 0xAB, so the kernel
                            // must not write them.
                            if (l < lanes) RecursiveGaussianLine(c, line, expected);
                            for (int i = 0; i < n; ++i)
                                ASSERT_EQ(y[i * stride + l], expected[i])
                                    << "instructions " << static_cast<int>(set) << " lanes "
                                    << lanes << " stride " << stride << " n " << n << " radius "
                                    << radius << " lane " << l << " at " << i;
                        }
                    }
}

// Up to kLongestLaneLine positions through the lanes, beyond it line by line: the same bits.
TEST(RecursiveGaussianLines, EqualTheLineFilterOnEitherSideOfTheLongestLaneLine) {
    Random random(8);
    const auto c = MakeRecursiveGaussianConstants(GaussianSigma(12));
    constexpr int kLanes = kRecursiveLaneCounts[0];
    std::vector<double> scratch;
    // One length the lanes take and one just beyond it, so both branches are checked; the scratch
    // vector is reused between them.
    for (const int n : {kLongestLaneLine, kLongestLaneLine + 1}) {
        Line x(static_cast<std::size_t>(n) * kLanes), y(x.size());
        for (auto& v : x) v = static_cast<std::uint8_t>(random.Below(256));
        RecursiveGaussianLines(c, n, kLanes, kLanes, x.data(), y.data(), scratch);
        // Only every seventh lane is compared.
        for (int l = 0; l < kLanes; l += 7) {
            Line line(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) line[i] = x[i * kLanes + l];
            RecursiveGaussianLine(c, line, line);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(y[i * kLanes + l], line[i]) << "n " << n << " lane " << l << " at " << i;
        }
    }
}

TEST(MakeRunLengthCurve, CentreSymmetryAndRunningSums) {
    struct Case {
        double radius;
        int reach;
    };
    // The reach is ceil(sqrt(2 sigma^2 ln 255)) as doubles compute it, which for radius 30
    // lands just above 31.
    for (const Case& k : {Case{1, 2}, Case{5, 6}, Case{30, 32}}) {
        const RunLengthCurve c = MakeRunLengthCurve(GaussianSigma(k.radius));
        ASSERT_EQ(c.reach, k.reach) << k.radius;
        EXPECT_EQ(c.At(0), 255);
        std::int64_t sum = 0;
        // CSum(i) is the running sum before i, so CSum(-reach) is 0; the loop also checks symmetry
        // and that the curve never rises away from the centre.
        for (int i = -c.reach; i <= c.reach; ++i) {
            EXPECT_EQ(c.At(i), c.At(-i));
            if (i > 0) {
                EXPECT_LE(c.At(i), c.At(i - 1));
            }
            EXPECT_EQ(c.CSum(i), sum) << i;
            sum += c.At(i);
        }
        // total equals CSum(reach), the sum up to but not including the outermost tap At(reach).
        EXPECT_EQ(c.total, c.CSum(c.reach));
    }
    // Radius 1: 255 e^(-1 / 2 sigma^2) = 63.8.
    EXPECT_EQ(MakeRunLengthCurve(GaussianSigma(1)).At(1), 63);
}

// The run-length filter read from its description. Lines with many equal neighbours take the
// run-by-run form, which never uses the outermost tap; other lines use every tap.
Line StraightRunLengthConvolution(const RunLengthCurve& c, const Line& line) {
    const int n = static_cast<int>(line.size());
    // equal is 1 plus the number of equal neighbouring pairs: a line of 8 identical values gives
    // 8, above 3 * 8 / 4 = 6, so it takes the run form. A one-pixel line gives 1 > 0 and takes it
    // too.
    int equal = 1;
    for (int i = 0; i + 1 < n; ++i) equal += line[i] == line[i + 1];
    const int lastTap = equal > 3 * n / 4 ? c.reach - 1 : c.reach;
    Line expected(line.size());
    for (int i = 0; i < n; ++i) {
        // Starting at total / 2 makes the division round to nearest; clamp repeats the edge pixels
        // beyond each end.
        std::int64_t val = c.total / 2;
        for (int k = -c.reach; k <= lastTap; ++k)
            val += line[std::clamp(i + k, 0, n - 1)] * c.At(k);
        // In the every-tap form the weights add up to total plus At(reach), so a line of 255s can
        // exceed 255 after division; min caps it.
        expected[i] = static_cast<std::uint8_t>(std::min<std::int64_t>(val / c.total, 255));
    }
    return expected;
}

TEST(RunLengthGaussianLine, EqualsAStraightConvolutionInBothForms) {
    Random random(5);
    RunLengthScratch scratch;
    for (double radius : {1.0, 3.0, 12.0})
        for (int n : {1, 2, 7, 60, 301})
            for (int runLength : {1, 2, 8, 40}) {
                Line line(static_cast<std::size_t>(n));
                // Each run of runLength equal values starts at a multiple of runLength; a run
                // length of 1 gives noise.
                for (int i = 0; i < n; ++i)
                    line[i] = i % runLength == 0 || i == 0 ? random.Below(256) : line[i - 1];
                const RunLengthCurve c = MakeRunLengthCurve(GaussianSigma(radius));
                Line out = line;
                RunLengthGaussianLine(c, out, out, scratch);
                ASSERT_EQ(out, StraightRunLengthConvolution(c, line))
                    << "radius " << radius << " n " << n << " runs " << runLength;
            }
}

// A curve so wide that its sums outgrow 32 bits.
TEST(RunLengthGaussianLine, VeryWideCurvesSumInSixtyFourBits) {
    const RunLengthCurve c = MakeRunLengthCurve(GaussianSigma(45000));
    std::int64_t largest = c.total / 2;
    // The largest possible accumulator, for a line of 255s, must exceed 2^31, so 32-bit sums would
    // overflow here.
    for (const std::int64_t v : c.curve) largest += 255 * v;
    ASSERT_GT(largest, std::int64_t{1} << 31);
    const Line line = {255, 3, 255, 0, 255, 7, 250};
    Line out = line;
    RunLengthScratch scratch;
    RunLengthGaussianLine(c, out, out, scratch);
    EXPECT_EQ(out, StraightRunLengthConvolution(c, line));
}

// Lanes of one value, of long and short runs and of noise side by side, each against the
// line filter: the lanes choose their forms one by one.
TEST(RunLengthGaussianLanes, EveryLaneEqualsTheLineFilter) {
    Random random(6);
    RunLengthScratch scratch;
    // 32 lanes are filtered within a stride of 40; the 8 extra columns must keep their 0xAB fill.
    constexpr int kLanes = 32, kStride = 40;
    for (double radius : {0.1, 1.0, 3.0, 12.0, 45000.0})
        for (int n : {1, 2, 3, 7, 60, 301}) {
            if (radius > 1000 && n > 7) continue; // the widest curve only on a short line
            const RunLengthCurve c = MakeRunLengthCurve(GaussianSigma(radius));
            Line x(static_cast<std::size_t>(n) * kStride), y(x.size(), 0xAB);
            for (int l = 0; l < kStride; ++l) {
                // Lanes cycle through run lengths n (one value), 8, 2 and 1 (noise), so
                // neighbouring lanes take different forms.
                const int runLength = std::array{n, 8, 2, 1}[l % 4];
                for (int i = 0; i < n; ++i)
                    x[i * kStride + l] =
                        i % runLength == 0 ? random.Below(256) : x[(i - 1) * kStride + l];
            }
            RunLengthGaussianLanes(c, n, kLanes, kStride, x.data(), y.data(), scratch);
            for (int l = 0; l < kStride; ++l) {
                Line line(static_cast<std::size_t>(n)), expected(line.size(), 0xAB);
                for (int i = 0; i < n; ++i) line[i] = x[i * kStride + l];
                if (l < kLanes) RunLengthGaussianLine(c, line, expected, scratch);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(y[i * kStride + l], expected[i])
                        << "radius " << radius << " n " << n << " lane " << l << " at " << i;
            }
        }
}

TEST(GaussianBlur, BlockwiseAndParallelEqualsThePlainForm) {
    const Bitmap32 pictures[] = {
        test::MakePhotoLike(70, 45, 1, false),
        test::MakePhotoLike(64, 50, 2, true),
        Translucent(41, 37),
        Bitmap32(1, 1, 0x80FF8000),
        test::MakePhotoLike(1, 40),
        test::MakePhotoLike(40, 1),
        test::MakePhotoLike(17, 3),
    };
    struct Radii {
        double h, v;
    };
    // Pairs with a zero or a radius of 1 or less check skipped passes and the switch of method.
    const Radii radii[] = {{5, 5}, {3.5, 12}, {240, 2}, {1, 1}, {0.5, 7}, {0, 6}, {6, 0}};
    for (const Bitmap32& p : pictures)
        for (const Radii& r : radii)
            for (auto method :
                 {GaussianBlurFilter::Method::Recursive, GaussianBlurFilter::Method::RunLength}) {
                // The reference runs recursively only when both radii exceed 1, since GaussianBlur
                // falls back to the run-length method otherwise.
                const bool recursive =
                    method == GaussianBlurFilter::Method::Recursive && r.h > 1 && r.v > 1;
                ASSERT_EQ(Blurred(p, r.h, r.v, method), PlainBlur(p, r.h, r.v, recursive))
                    << p.Width() << "x" << p.Height() << " radii " << r.h << "," << r.v
                    << " method " << static_cast<int>(method);
            }
}

enum class AlphaKind { Opaque, Every, OpaqueWithTranslucentLines };

// Random colours; alpha 255, or uniform over 0 .. 255, or 255 but for every 37th column and
// every 29th row, so that some blocks of lines are opaque and their neighbours are not.
Bitmap32 RandomPicture(int w, int h, AlphaKind alpha, std::uint64_t seed) {
    Random random(seed);
    Bitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool translucent =
                alpha == AlphaKind::Every ||
                (alpha == AlphaKind::OpaqueWithTranslucentLines && (x % 37 == 5 || y % 29 == 3));
            b.SetPixel(x, y,
                       Rgba(random.Below(256), random.Below(256), random.Below(256),
                            translucent ? random.Below(256) : 255));
        }
    return b;
}

TEST(GaussianBlur, FastFormEqualsThePlainFormOnRandomPictures) {
    using A = AlphaKind;
    using M = GaussianBlurFilter::Method;
    struct Case {
        int w, h;
        double horizontal, vertical;
        AlphaKind alpha;
        M method = M::Recursive;
    };
    const Case cases[] = {
        {5, 3, 0.1, 0.1, A::Every},
        {63, 9, 5, 5, A::OpaqueWithTranslucentLines, M::RunLength},
        {131, 97, 2.5, 3, A::Every, M::RunLength},
        {257, 15, 30, 1, A::Opaque, M::RunLength},
        {1, 1, 1, 1, A::Every},
        {1, 1, 300, 300, A::Opaque},
        {3, 2, 2, 1.5, A::Every},
        {2, 7, 7, 3, A::OpaqueWithTranslucentLines},
        {8, 8, 5, 5, A::Opaque},
        {9, 17, 300, 2, A::Every},
        {63, 1, 5, 5, A::OpaqueWithTranslucentLines},
        {1, 65, 12, 30, A::Opaque},
        {65, 33, 240, 240, A::OpaqueWithTranslucentLines},
        {127, 129, 1, 300, A::Every},
        {257, 15, 30, 30, A::Opaque},
        {131, 97, 2.5, 64, A::OpaqueWithTranslucentLines},
        {509, 385, 5, 5, A::OpaqueWithTranslucentLines},
        {1021, 769, 300, 17, A::Every},
    };
    // The seed grows by one per case, so the pictures differ from case to case and stay the same
    // from run to run.
    std::uint64_t seed = 1;
    for (const Case& c : cases) {
        const Bitmap32 picture = RandomPicture(c.w, c.h, c.alpha, seed++);
        const bool recursive = c.method == M::Recursive && c.horizontal > 1 && c.vertical > 1;
        ASSERT_EQ(Blurred(picture, c.horizontal, c.vertical, c.method),
                  PlainBlur(picture, c.horizontal, c.vertical, recursive))
            << c.w << "x" << c.h << " radii " << c.horizontal << "," << c.vertical << " alpha "
            << static_cast<int>(c.alpha) << " method " << static_cast<int>(c.method);
    }
}

TEST(GaussianBlur, LargePictureWithFlatAreasEqualsThePlainForm) {
    const Bitmap32 photo = test::MakePhotoLike(330, 260, 9, true);
    EXPECT_EQ(Blurred(photo, 30, 30), PlainBlur(photo, 30, 30, true));
    EXPECT_EQ(Blurred(photo, 4, 4, GaussianBlurFilter::Method::RunLength),
              PlainBlur(photo, 4, 4, false));
}

TEST(GaussianBlur, VeryLongLinesEqualThePlainFormToo) {
    // Rows longer than 65536 pixels are filtered one by one rather than in blocks.
    const Bitmap32 strip = Translucent(70000, 2);
    // The 70000-pixel rows take the one-by-one path for the horizontal pass.
    EXPECT_EQ(Blurred(strip, 9, 3), PlainBlur(strip, 9, 3, true));
}

TEST(GaussianBlur, ARadiusOfOneOrLessSelectsTheRunLengthMethod) {
    const Bitmap32 photo = test::MakePhotoLike(50, 40, 4);
    using M = GaussianBlurFilter::Method;
    EXPECT_EQ(Blurred(photo, 5, 1, M::Recursive), Blurred(photo, 5, 1, M::RunLength));
    EXPECT_EQ(Blurred(photo, 1, 5, M::Recursive), Blurred(photo, 1, 5, M::RunLength));
    // At radius 5 both ways the methods differ, so the equalities above come from the switch, not
    // from the methods agreeing.
    EXPECT_NE(Blurred(photo, 5, 5, M::Recursive), Blurred(photo, 5, 5, M::RunLength));
}

TEST(GaussianBlur, VerticalRadiusBlursColumnsAndHorizontalRows) {
    Bitmap32 stripes(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) stripes.SetPixel(x, y, Gray32(x % 6 < 3 ? 40 : 220));
    // Every column of vertical stripes is constant, so blurring columns alone changes nothing.
    EXPECT_EQ(Blurred(stripes, 0, 6), stripes) << "columns are uniform";
    EXPECT_NE(Blurred(stripes, 6, 0), stripes);
}

TEST(GaussianBlur, TransparentPixelsStayTransparentBlackAndColoursKeepTheirHue) {
    Bitmap32 clear(20, 20, 0x00FFFFFF);
    for (auto method :
         {GaussianBlurFilter::Method::Recursive, GaussianBlurFilter::Method::RunLength})
        EXPECT_EQ(Blurred(clear, 5, 5, method), Bitmap32(20, 20, 0));

    // Opaque red beside transparent white: alpha spreads, the colour stays red.
    Bitmap32 b(40, 1, 0x00FFFFFF);
    for (int x = 0; x < 20; ++x) b.SetPixel(x, 0, 0xFFFF0000);
    const Bitmap32 out = Blurred(b, 4, 4);
    for (int x = 0; x < 40; ++x) {
        const Color32 c = out.Pixel(x, 0);
        if (AlphaComponent(c) < 8) continue; // too faint to carry a colour
        EXPECT_GE(RedComponent(c), 240) << x;
        EXPECT_LE(GreenComponent(c), 10) << x;
    }
    // Clamping at the ends repeats the edge pixels, so the far ends stay fully opaque and fully
    // transparent.
    EXPECT_EQ(AlphaComponent(out.Pixel(0, 0)), 255);
    EXPECT_EQ(AlphaComponent(out.Pixel(39, 0)), 0);
}

TEST(GaussianBlur, UniformPictureStaysUniform) {
    for (auto method :
         {GaussianBlurFilter::Method::Recursive, GaussianBlurFilter::Method::RunLength}) {
        const Bitmap32 out = Blurred(Bitmap32(33, 21, 0xFF4080C0), 8, 8, method);
        for (std::size_t i = 0; i < out.PixelCount(); ++i) {
            const Color32 c = out.Bits()[i];
            // A tolerance of one level allows for rounding in either method.
            ASSERT_NEAR(RedComponent(c), 0x40, 1);
            ASSERT_NEAR(GreenComponent(c), 0x80, 1);
            ASSERT_NEAR(BlueComponent(c), 0xC0, 1);
        }
    }
}

} // namespace
} // namespace ornell
