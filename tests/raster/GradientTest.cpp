#include "raster/Gradient.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

constexpr Color32 kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

std::vector<int> Reds(const std::vector<Color32>& table) {
    std::vector<int> reds;
    for (Color32 c : table) reds.push_back(RedComponent(c));
    return reds;
}

GradientStopCollection Stops(std::initializer_list<std::pair<double, Color32>> stops) {
    GradientStopCollection list;
    for (const auto& [location, colour] : stops) list.Add(colour, location);
    return list;
}

TEST(GradientTable, BlackToWhiteMixesToMidGreyHalfWay) {
    const auto table = StopListTable(Stops({{0, kBlack}, {1, kWhite}}), 256, kBlack, kWhite);
    ASSERT_EQ(table.size(), 256u);
    EXPECT_EQ(table[0], kBlack);
    for (int k = 1; k < 127; ++k) EXPECT_EQ(table[k], Gray32(k)) << k;
    // The second ramp starts on the last entry of the first with the 50 % mix, 128.
    EXPECT_EQ(table[127], Gray32(128));
    EXPECT_EQ(table[128], Gray32(129));
    EXPECT_EQ(table[255], Gray32(254)) << "one step short of white";
    for (int k = 128; k < 256; ++k) EXPECT_GE(RedComponent(table[k]), RedComponent(table[k - 1]));

    // The other way round the mix truncates toward zero from white's side: 127.
    const auto down = StopListTable(Stops({{0, kWhite}, {1, kBlack}}), 256, kBlack, kWhite);
    EXPECT_EQ(down[127], Gray32(127));
}

TEST(GradientTable, WorkedTables) {
    struct Case {
        const char* name;
        GradientStopCollection stops;
        int length;
        std::vector<int> reds;
    };
    auto withMidpoint = [](GradientStopCollection s, int index, double m) {
        s.SetMidpoint(index, m);
        return s;
    };
    const Case cases[] = {
        // Black before 0.2 and white after 0.8; ramps of 3 and 4 steps between, the second
        // starting on the mix (128) and accumulating 31.75 a step (191.5 rounds to even).
        {"inner stops",
         Stops({{0.2, kBlack}, {0.8, kWhite}}),
         10,
         {0, 0, 0, 43, 128, 160, 192, 255, 255, 255}},
        // The mix two entries in instead of half way.
        {"midpoint 0.2",
         withMidpoint(Stops({{0, kBlack}, {1, kWhite}}), 0, 0.2),
         10,
         {0, 128, 142, 156, 170, 184, 199, 213, 227, 241}},
        // Stops added out of order are sorted; the midpoint index counts in location order.
        {"sorted",
         withMidpoint(Stops({{1, kWhite}, {0, kBlack}}), 0, 0.2),
         10,
         {0, 128, 142, 156, 170, 184, 199, 213, 227, 241}},
        {"one stop", Stops({{0.2, Rgba(7, 0, 0)}}), 5, {7, 7, 7, 7, 7}},
        {"one stop at the end", Stops({{1, Rgba(9, 0, 0)}}), 4, {9, 9, 9, 9}},
        {"no stop", Stops({}), 3, {0, 0, 0}},
        // Equal locations: the first of the two is skipped, and the part before them shows
        // the first stop's colour.
        {"equal locations",
         Stops({{0.5, Rgba(50, 0, 0)}, {0.5, Rgba(90, 0, 0)}, {1, kWhite}}),
         6,
         {50, 50, 50, 90, 173, 214}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reds(StopListTable(c.stops, c.length, kBlack, kWhite)), c.reds) << c.name;
}

TEST(GradientItem, OpacityStopsGiveTheAlphaOfEachEntry) {
    GradientItem item;
    item.Clear();
    item.RGBGradient().Add(Rgba(10, 20, 30), 0);
    item.RGBGradient().Add(Rgba(10, 20, 30), 1);
    item.AlphaGradient().Add(Gray32(255), 0);
    item.AlphaGradient().Add(Gray32(0), 1);
    item.SetTableLength(3);
    item.ComputeTable();
    // Opacity 255 to 0: mix 127; ramps 255 -> 127 over 2 steps and 127 -> 0 over 2 steps.
    const std::vector<Color32> expected = {Rgba(10, 20, 30, 255), Rgba(10, 20, 30, 127),
                                           Rgba(10, 20, 30, 64)};
    EXPECT_EQ(item.Table(), expected);
    EXPECT_EQ(item.FirstColour(), expected.front());
    EXPECT_EQ(item.LastColour(), expected.back());
}

TEST(GradientItem, NewItemRunsFromForegroundToBackgroundMarkers) {
    GradientItem item;
    EXPECT_EQ(item.FirstColour(), kBlack) << "before a table exists: the first stop";
    EXPECT_EQ(item.LastColour(), kWhite);
    item.foregroundColour = Rgba(200, 0, 0);
    item.backgroundColour = Rgba(0, 0, 100);
    item.SetTableLength(0); // ignored
    item.SetTableLength(-4);
    item.ComputeTable();
    ASSERT_EQ(item.Table().size(), 256u) << "the default length";
    EXPECT_EQ(item.FirstColour(), Rgba(200, 0, 0));
    EXPECT_EQ(item.Table()[255], Rgba(1, 0, 100)) << "one step short of the background";

    item.Clear();
    EXPECT_EQ(item.RGBGradient().Count(), 0);
    EXPECT_EQ(item.AlphaGradient().Count(), 0);
    item.SetTableLength(4);
    item.ComputeTable();
    EXPECT_EQ(item.Table(), std::vector<Color32>(4, 0)) << "no stops: all zero";
}

} // namespace
} // namespace ornell
