/*
 * Tests HistogramView. Its static barHeights turns 256 per-level counts into one bar height per
 * column, for a given width, height and linear or logarithmic scale. Its widget side keeps a
 * picture and a chosen channel, derives bars from them and paints black bars on white. The table
 * cases check that bars stay within 0..height even for one pixel or no pixels. Other tests check
 * how levels spread over columns wider or narrower than 256.
 */
#include "dialogs/HistogramView.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Levels not listed stay at zero, and a level listed twice keeps its last count.
std::array<std::int64_t, 256> countsOf(std::initializer_list<std::pair<int, int>> levels) {
    std::array<std::int64_t, 256> counts{};
    for (auto [level, count] : levels) counts[level] = count;
    return counts;
}

TEST(HistogramView, BarsStayInsideTheGraphInBothScales) {
    using enum HistogramScale;
    struct Case {
        const char* what;
        std::array<std::int64_t, 256> counts;
        HistogramScale scale;
        int height;
        // Each pair is a column and the rows its bar must cover.
        std::vector<std::pair<int, int>> bars; // column, rows covered
    };
    const Case cases[] = {
        // One pixel: ln 1 = 0 must not divide; the level still shows as one row.
        {"one pixel", countsOf({{77, 1}}), Logarithmic, 256, {{77, 1}, {76, 0}}},
        {"one pixel", countsOf({{77, 1}}), Linear, 256, {{77, 256}}},
        // A tallest count of 4: ln 4 rounds to 1, below ln 4 itself.
        {"top 4", countsOf({{10, 4}, {200, 2}}), Logarithmic, 256, {{10, 256}, {200, 178}}},
        {"top 4", countsOf({{10, 4}, {200, 2}}), Linear, 256, {{10, 256}, {200, 129}}},
        {"top 11", countsOf({{0, 11}, {255, 1}}), Logarithmic, 100, {{0, 100}, {255, 1}}},
        {"no pixels", countsOf({}), Logarithmic, 100, {{0, 0}, {255, 0}}},
    };
    for (const Case& c : cases) {
        // At width 256 each level owns exactly one column, so a level's column index is the level
        // itself.
        const std::vector<int> bars = HistogramView::barHeights(c.counts, 256, c.height, c.scale);
        ASSERT_EQ(bars.size(), 256u);
        EXPECT_LE(*std::max_element(bars.begin(), bars.end()), c.height) << c.what;
        EXPECT_GE(*std::min_element(bars.begin(), bars.end()), 0) << c.what;
        for (auto [column, rows] : c.bars) EXPECT_EQ(bars[column], rows) << c.what << " " << column;
    }
}

TEST(HistogramView, EveryColumnShowsTheLevelsItCovers) {
    const auto counts = countsOf({{3, 10}, {4, 5}, {5, 20}});
    // Wider than 256: each level over two columns, no gaps.
    const std::vector<int> wide =
        HistogramView::barHeights(counts, 512, 101, HistogramScale::Linear);
    // At width 512, level L fills columns 2L and 2L+1. Level 3 has count 10 against a top count of
    // 20, and 10 / 20 × 101 = 50.5 is shown as 51.
    for (int column : {6, 7}) EXPECT_EQ(wide[column], 51) << column;
    for (int column : {10, 11}) EXPECT_EQ(wide[column], 101) << column;
    // Level 6 has no pixels, so column 12 is empty.
    EXPECT_EQ(wide[12], 0);
    // Narrower: a column shows the largest count of its levels.
    const std::vector<int> narrow =
        HistogramView::barHeights(counts, 128, 101, HistogramScale::Linear);
    // At width 128, column c covers levels 2c and 2c+1. Column 1 takes the count 10 of levels 2
    // and 3, and column 2 takes the 20 of level 5.
    EXPECT_EQ(narrow[1], 51) << "levels 2 and 3";
    EXPECT_EQ(narrow[2], 101) << "levels 4 and 5";
}

TEST(HistogramView, DrawsTheChosenChannelOfItsPicture) {
    HistogramView view;
    view.resize(256, 64);
    view.setPicture(Bitmap32(1, 1, Rgba(10, 20, 30)));
    view.setScale(HistogramScale::Logarithmic);
    view.setChannel(2);
    // An out-of-range channel leaves the earlier choice, 2, in place.
    view.setChannel(4); // ignored
    EXPECT_EQ(view.channel(), 2);
    const std::vector<int> bars = view.bars();
    ASSERT_EQ(bars.size(), 256u);
    // With channel 2, the single pixel lands at level 20, and under the logarithmic scale a lone
    // pixel still shows as one row.
    EXPECT_EQ(bars[20], 1);
    EXPECT_EQ(std::count(bars.begin(), bars.end(), 0), 255);

    view.setScale(HistogramScale::Linear);
    // After switching to the linear scale, the only level is also the tallest, so column 20 runs
    // from row 0 to row 63.
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 0), QColor(Qt::black)) << "the one level reaches the top";
    EXPECT_EQ(drawn.pixelColor(20, 63), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(21, 63), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(10, 63), QColor(Qt::white)) << "red is not shown";

    view.setPicture(Bitmap32());
    // An empty picture yields 256 zero bars rather than an empty list.
    EXPECT_EQ(view.bars(), std::vector<int>(256, 0));
}

} // namespace
} // namespace ornell
