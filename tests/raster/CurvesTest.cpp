/*
 * Checks CurvesModel, its five channels (0 value, 1 to 3 red, green and blue, 4 alpha), each
 * holding 17 point slots, a type and a 256-level curve. It also checks BuildToneTable, which
 * composes each colour channel's curve with the value curve. Smooth channels get their curve
 * calculated from their used points, while free channels keep hand-set curves untouched.
 * CurvesTool tests cover applying from a copy taken at construction, channel flags, and how
 * switching a free curve to smooth samples points from it.
 */
#include "raster/Curves.h"
#include "raster/CurvesTool.h"
#include "raster/ToneTable.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

LevelTable Identity() {
    LevelTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(i);
    return t;
}

// A smooth channel with the given points in slots 0, 1, 2, ...
void SetPoints(CurvesModel& curves, int channel, std::initializer_list<CurvePoint> points) {
    CurveChannel& c = curves.Channel(channel);
    // Clears every slot to the empty mark first, so reset end points do not mix with the given
    // ones.
    c.points.fill({-1, -1});
    int slot = 0;
    for (CurvePoint p : points) c.points[slot++] = p;
    curves.CalculateCurve(channel);
}

TEST(CurvesModel, ResetModelGivesTheIdentityTable) {
    CurvesModel curves;
    for (int n = 1; n <= 4; ++n)
        for (const LevelTable& t : BuildToneTable(curves, n)) EXPECT_EQ(t, Identity()) << n;
    // Calculating the reset end points (0, 0) and (255, 255) keeps the identity.
    for (int c = 0; c < 5; ++c) curves.CalculateCurve(c);
    EXPECT_EQ(curves, CurvesModel());
}

TEST(CurvesModel, SmoothCurveThroughItsPoints) {
    CurvesModel curves;
    SetPoints(curves, 1, {{0, 0}, {119, 146}, {255, 255}});
    const LevelTable& red = curves.Channel(1).curve;
    // Frozen from our forward-difference spline (checked against a direct evaluation of the
    // Catmull-Rom polynomials): it bends upward through (119, 146) and rises throughout.
    const std::pair<int, int> levels[] = {{0, 0},     {1, 2},     {32, 42},   {64, 83},
                                          {100, 126}, {119, 146}, {150, 175}, {200, 214},
                                          {254, 255}, {255, 255}};
    for (auto [x, y] : levels) EXPECT_EQ(red[x], y) << x;
    // The red curve never falls from one level to the next.
    for (int i = 1; i < 256; ++i) EXPECT_GE(red[i], red[i - 1]) << i;
}

TEST(CurvesModel, FlatOutsideTheEndPointsAndExactAtTies) {
    CurvesModel curves;
    SetPoints(curves, 0, {{100, 70}, {182, 177}});
    const LevelTable& value = curves.Channel(0).curve;
    // Below the first point x = 100 the curve holds that point's y, including at x itself.
    for (int i : {0, 50, 99, 100}) EXPECT_EQ(value[i], 70) << i;
    for (int i : {182, 183, 255}) EXPECT_EQ(value[i], 177) << i;
    EXPECT_EQ(value[140], 123);

    // Exactly halfway points, where the double-precision steps decide the rounding.
    SetPoints(curves, 1, {{0, 0}, {81, 75}, {193, 234}, {255, 255}});
    EXPECT_EQ(curves.Channel(1).curve[33], 28);
    SetPoints(curves, 2, {{9, 0}, {135, 114}, {191, 190}, {255, 255}});
    EXPECT_EQ(curves.Channel(2).curve[105], 85);
}

// A free channel is skipped by CalculateCurve. A single point gives a constant curve, and no
// points leave the curve unchanged.
TEST(CurvesModel, FreeChannelsAreNotRecalculatedAndSingleOrNoPointsWork) {
    CurvesModel curves;
    curves.SetCurveType(2, kFreeCurve);
    curves.Channel(2).curve.fill(9);
    curves.CalculateCurve(2);
    EXPECT_EQ(curves.Channel(2).curve[200], 9);

    SetPoints(curves, 3, {{40, 200}});
    for (int i : {0, 39, 40, 41, 255}) EXPECT_EQ(curves.Channel(3).curve[i], 200) << i;
    curves.Channel(3).points.fill({-1, -1});
    const LevelTable before = curves.Channel(3).curve;
    curves.CalculateCurve(3);
    EXPECT_EQ(curves.Channel(3).curve, before);
}

TEST(CurvesModel, SettersIgnoreCallsOutsideTheModel) {
    CurvesModel curves;
    const CurvesModel reset;
    // SetPoint(channel, slot, value, coordinate): coordinate 0 is x and 1 is y. Channel 5, slot 17
    // (slots run 0 to 16), coordinate 2 and channel -1 are all out of range.
    curves.SetPoint(5, 3, 10, 0);
    curves.SetPoint(0, 17, 10, 0);
    curves.SetPoint(0, 3, 10, 2);
    curves.SetPoint(-1, 3, 10, 0);
    curves.SetCurveType(5, kFreeCurve);
    curves.ResetChannel(9);
    curves.CalculateCurve(-3);
    EXPECT_EQ(curves, reset);
    curves.SetPoint(0, 3, 40, 0);
    curves.SetPoint(0, 3, 90, 1);
    EXPECT_EQ(curves.Channel(0).points[3], (CurvePoint{40, 90}));
    curves.SetCurveType(0, kFreeCurve);
    EXPECT_EQ(curves.GetCurveType(7), kFreeCurve) << "a channel outside reads as channel 0";
}

TEST(CurvesModel, PointsOutsideTheLevelsStayInsideTheCurve) {
    CurvesModel curves;
    // Slot 8 gets (300, -50) and slot 16 gets (1000, 9), both off the 0 to 255 levels.
    curves.SetPoint(1, 8, 300, 0);
    curves.SetPoint(1, 8, -50, 1);
    curves.SetPoint(1, 16, 1000, 0);
    curves.SetPoint(1, 16, 9, 1);
    curves.CalculateCurve(1); // must not write outside the 256 levels
    EXPECT_EQ(curves.Channel(1).curve[255], 9) << "the last point, taken at level 255";
    // The reset point (0, 0) in slot 0 still anchors level 0.
    EXPECT_EQ(curves.Channel(1).curve[0], 0);
}

TEST(CurvesModel, ChannelCurveFirstThenValueCurve) {
    CurvesModel curves;
    for (int c = 0; c < 5; ++c) curves.SetCurveType(c, kFreeCurve);
    for (int i = 0; i < 256; ++i) {
        curves.Channel(0).curve[i] = static_cast<std::uint8_t>(i / 2);
        curves.Channel(1).curve[i] = static_cast<std::uint8_t>(255 - i);
        curves.Channel(4).curve[i] = 7;
    }
    // Each colour goes through its own curve and then the value curve. Red at k = 0 gives 255,
    // halved to 127; green and blue are identity then halved.
    const auto three = BuildToneTable(curves, 3);
    for (int k = 0; k < 256; ++k) {
        EXPECT_EQ(three[0][k], (255 - k) / 2) << k;
        EXPECT_EQ(three[1][k], k / 2) << k;
        EXPECT_EQ(three[2][k], k / 2) << k;
    }
    // With one channel only the value curve applies: 200 / 2 = 100.
    EXPECT_EQ(BuildToneTable(curves, 1)[0][200], 100) << "one channel: the value curve alone";
    EXPECT_EQ(BuildToneTable(curves, 4)[3][200], 7) << "the value curve never touches alpha";
    // Between two levels the curve is interpolated linearly.
    curves.Channel(0).curve[10] = 0;
    curves.Channel(0).curve[11] = 255;
    // Levels are fractions of 255. At 10.5 / 255 the result lies halfway between curve[10] = 0 and
    // curve[11] = 255, giving 127.5 / 255.
    EXPECT_DOUBLE_EQ(curves.Evaluate(1, 0, 10.5 / 255), 127.5 / 255);
    // Inputs below 0 clamp to curve[0], which is 0.
    EXPECT_DOUBLE_EQ(curves.Evaluate(1, 0, -0.5), 0.0);
    // Inputs above 1 clamp to curve[255], which is 255 / 2 = 127.
    EXPECT_DOUBLE_EQ(curves.Evaluate(1, 0, 1.5), 127 / 255.0);
}

TEST(CurvesTool, AppliesFromItsOwnCopyWithChannelFlags) {
    const Bitmap32 photo = test::MakePhotoLike(30, 20);
    Bitmap32 picture = photo;
    CurvesTool tool(picture);
    // Clearing the source after construction shows that the tool applies from its own copy.
    picture.Clear(0xFF000000);
    CurvesModel& curves = tool.Curves();
    SetPoints(curves, 1, {{0, 255}, {255, 0}}); // red inverted
    SetPoints(curves, 3, {{0, 0}, {255, 0}});   // blue to black

    Bitmap32 target(3, 3);
    // The 3 by 3 target is resized to the source's 30 by 20.
    tool.Apply(target, kRGBChannels);
    ASSERT_EQ(target.Width(), 30);
    for (std::size_t i = 0; i < photo.PixelCount(); ++i) {
        const Color32 p = photo.Bits()[i];
        EXPECT_EQ(target.Bits()[i],
                  Rgba(255 - RedComponent(p), GreenComponent(p), 0, AlphaComponent(p)));
    }
    tool.Apply(target, kGreenChannel | kBlueChannel);
    // Red is left out of the flags, so it keeps the source value.
    EXPECT_EQ(RedComponent(target.Bits()[7]), RedComponent(photo.Bits()[7]));
    EXPECT_EQ(BlueComponent(target.Bits()[7]), 0);
    tool.Apply(target, kGreyChannel);
    EXPECT_EQ(target.Bits()[7], Gray32(0, AlphaComponent(photo.Bits()[7])));
}

TEST(CurvesTool, SmoothingAFreeCurveSamplesNinePoints) {
    CurvesTool tool{Bitmap32()};
    tool.SetChannel(2);
    tool.SetCurveType(kFreeCurve);
    EXPECT_EQ(tool.Curves().GetCurveType(2), kFreeCurve);
    CurveChannel& green = tool.Curves().Channel(2);
    for (int i = 0; i < 256; ++i) green.curve[i] = static_cast<std::uint8_t>(i < 128 ? 2 * i : 255);
    green.points[5] = {77, 1}; // an odd slot is left as it was

    tool.SetCurveType(kSmoothCurve);
    EXPECT_EQ(green.type, kSmoothCurve);
    for (int i = 0; i <= 8; ++i) {
        // Samples are taken at 0, 32 and so on up to 224, and the ninth at 256 is clamped to 255.
        // For example, i = 3 gives (96, 192) from the doubled lower half.
        const int x = std::min(255, 32 * i);
        EXPECT_EQ(green.points[2 * i], (CurvePoint{x, x < 128 ? 2 * x : 255})) << i;
    }
    EXPECT_EQ(green.points[5], (CurvePoint{77, 1}));
    // The curve is recalculated through all used points, including the kept odd slot's (77, 1).
    EXPECT_EQ(green.curve[77], 1) << "recalculated through the points";

    // Setting the type the tool already holds does nothing.
    green.type = kFreeCurve;
    tool.SetCurveType(kSmoothCurve);
    // The tool compares against its own recorded type, so a channel changed behind its back is
    // left alone.
    EXPECT_EQ(green.type, kFreeCurve);
}

} // namespace
} // namespace ornell
