/*
 * Tests MotionBlur against a direct reference. MotionBlurSteps lists radius integer offsets along
 * a line at an angle in degrees. Each output pixel is the truncated average of the centre and the
 * samples at plus and minus each offset, with coordinates clamped to the picture. The fast version
 * must match the reference bit for bit across sizes, angles and radii larger than the picture.
 */
#include "raster/MotionBlur.h"

#include "PhotoLike.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

// Every output pixel summed sample by sample, as described.
Bitmap32 PlainMotionBlur(const Bitmap32& source, int radius, int angle) {
    Bitmap32 out(source.Width(), source.Height());
    const auto steps = MotionBlurSteps(radius, angle);
    // Clamping repeats the edge pixels for samples that fall off the picture.
    auto at = [&](int x, int y) {
        return source.Pixel(std::clamp(x, 0, source.Width() - 1),
                            std::clamp(y, 0, source.Height() - 1));
    };
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            auto add = [&](Color32 c) {
                // Channel ch is byte ch, so sum[2] is red and sum[3] is alpha.
                for (int ch = 0; ch < 4; ++ch) sum[ch] += (c >> (8 * ch)) & 0xFF;
            };
            add(at(x, y));
            for (const Point& s : steps) {
                add(at(x + s.x, y + s.y));
                add(at(x - s.x, y - s.y));
            }
            // One centre plus two samples per step gives 2 × radius + 1 taps, which relies on the
            // step list holding radius entries.
            const int taps = 2 * radius + 1;
            out.SetPixel(x, y, Rgba(sum[2] / taps, sum[1] / taps, sum[0] / taps, sum[3] / taps));
        }
    return out;
}

Bitmap32 Blurred(const Bitmap32& source, int radius, int angle) {
    Bitmap32 out(source.Width(), source.Height());
    MotionBlur(source, out, radius, angle);
    return out;
}

// Positive angles give negative y offsets, so up is negative y, and −90 matches 90 because the
// line is sampled both ways. The major axis advances by one per step while the minor one is
// rounded. At 10 degrees, offsets 0.18 and 0.35 both round to 0. Radius 0 or an angle beyond ±90
// gives no steps.
TEST(MotionBlurSteps, MajorAxisStepsOneMinorAxisRoundsToEven) {
    struct Case {
        int radius, angle;
        std::vector<Point> steps;
    };
    const Case cases[] = {
        {3, 0, {{1, 0}, {2, 0}, {3, 0}}},
        {3, 90, {{0, -1}, {0, -2}, {0, -3}}},
        {3, -90, {{0, -1}, {0, -2}, {0, -3}}},
        {3, 45, {{1, -1}, {2, -2}, {3, -3}}},
        {3, -45, {{-1, -1}, {-2, -2}, {-3, -3}}},
        // sin 30 = 0.5 exactly: 0.5, 1.5 round to 0 and 2.
        {4, 30, {{1, 0}, {2, -1}, {3, -2}, {4, -2}}},
        {4, -30, {{-1, 0}, {-2, -1}, {-3, -2}, {-4, -2}}},
        // cos 60 = 0.5: the minor axis is horizontal.
        {4, 60, {{0, -1}, {1, -2}, {2, -3}, {2, -4}}},
        {2, 10, {{1, 0}, {2, 0}}},
        {0, 30, {}},
        {3, 91, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MotionBlurSteps(c.radius, c.angle), c.steps) << c.radius << " at " << c.angle;
}

// Radius 1 averages three samples with the edge repeated: x 0 is (0 + 0 + 30)/3 = 10, x 3 is (60 +
// 90 + 255)/3 = 135, and x 4 is (90 + 255 + 255)/3 = 200. Angle 90 on a column must give the same.
TEST(MotionBlur, HorizontalAveragesTheRowWithEdgesRepeated) {
    Bitmap32 row(5, 1);
    const int reds[] = {0, 30, 60, 90, 255};
    for (int x = 0; x < 5; ++x) row.SetPixel(x, 0, Rgba(reds[x], 0, 0));
    const Bitmap32 out = Blurred(row, 1, 0);
    const int expected[] = {10, 30, 60, 135, 200};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(out.Pixel(x, 0), Rgba(expected[x], 0, 0)) << x;

    Bitmap32 column(1, 5);
    for (int y = 0; y < 5; ++y) column.SetPixel(0, y, Rgba(reds[y], 0, 0));
    const Bitmap32 down = Blurred(column, 1, 90);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(down.Pixel(0, y), Rgba(expected[y], 0, 0)) << y;
}

TEST(MotionBlur, RunningSumsAndRowShiftsEqualSummingEverySample) {
    // Radius 60 exceeds every picture here, and 7 × 5 and 1 × 9 leave most samples clamped. Angles
    // near 0 and 89 cover shallow and steep lines.
    const Bitmap32 pictures[] = {test::MakePhotoLike(53, 41, 1, true),
                                 test::MakePhotoLike(40, 33, 2, false), test::MakePhotoLike(7, 5),
                                 test::MakePhotoLike(1, 9)};
    for (const Bitmap32& p : pictures)
        for (int angle : {0, 90, -90, 1, -1, 30, -30, 45, 60, -75, 89})
            for (int radius : {1, 5, 17, 60}) {
                ASSERT_EQ(Blurred(p, radius, angle), PlainMotionBlur(p, radius, angle))
                    << p.Width() << "x" << p.Height() << " radius " << radius << " angle " << angle;
            }
}

// Flipping the picture left to right and negating the angle must flip the result, so the steps for
// −angle mirror those for angle in x.
TEST(MotionBlur, MirroredAnglesSampleMirroredLines) {
    const Bitmap32 photo = test::MakePhotoLike(31, 23, 6);
    Bitmap32 mirrored(31, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 31; ++x) mirrored.SetPixel(30 - x, y, photo.Pixel(x, y));
    for (int angle : {30, 45, 60, 17}) {
        const Bitmap32 a = Blurred(photo, 6, angle), b = Blurred(mirrored, 6, -angle);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 31; ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(30 - x, y)) << angle;
    }
}

// Radius 0 copies. An angle beyond ±90, a negative radius or a destination of a different size
// leaves the destination untouched.
TEST(MotionBlur, CopiesWithRadiusZeroAndRefusesBadArguments) {
    const Bitmap32 photo = test::MakePhotoLike(12, 8);
    EXPECT_EQ(Blurred(photo, 0, 45), photo);

    Bitmap32 out(12, 8, 0xFF123456);
    for (int angle : {91, -91}) {
        MotionBlur(photo, out, 3, angle);
        EXPECT_EQ(out, Bitmap32(12, 8, 0xFF123456)) << angle;
    }
    MotionBlur(photo, out, -1, 0);
    EXPECT_EQ(out, Bitmap32(12, 8, 0xFF123456));
    Bitmap32 small(11, 8, 0xFF123456);
    MotionBlur(photo, small, 3, 0);
    EXPECT_EQ(small, Bitmap32(11, 8, 0xFF123456)) << "sizes differ";

    // In place must match a separate destination, so no write may feed a later read.
    Bitmap32 inPlace = photo;
    MotionBlur(inPlace, inPlace, 4, 30);
    EXPECT_EQ(inPlace, Blurred(photo, 4, 30)) << "source and destination may be one bitmap";
}

} // namespace
} // namespace ornell
