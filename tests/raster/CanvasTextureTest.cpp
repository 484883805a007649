/*
 * Checks the canvas texture filter against its own offset table: the table's fixed leading
 * entries, its range, its near-zero mean and its roughness. It also checks how each direction maps
 * a pixel to a table index that repeats every 128 pixels, and how depth scales an offset before it
 * is added and clamped. The filter checks go through CanvasAt, which textures a uniform bitmap,
 * confirms alpha is unchanged and returns one pixel's red level.
 */
#include "raster/CanvasTexture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace ornell {
namespace {

// 260 pixels span more than two 128-pixel periods, so coordinates such as 130 land in the second
// repeat; starting from grey 128 makes the red result read as 128 plus the scaled offset.
int CanvasAt(int direction, int depth, int x, int y, Color32 start = Gray32(128, 90)) {
    Bitmap32 b(260, 260, start);
    CanvasTexture(b, direction, depth);
    EXPECT_EQ(AlphaComponent(b.Pixel(x, y)), AlphaComponent(start)) << "alpha is kept";
    return RedComponent(b.Pixel(x, y));
}

TEST(CanvasTexture, TableStartsWithTheFixedRowsAndIsAFineWeave) {
    const auto table = CanvasTextureTable();
    const std::vector<int> row0 = {0,   5,   -3, -13, 13,  10,  -11, 6,
                                   -11, -14, 29, 43,  -18, -40, 24,  4};
    const std::vector<int> row1 = {-10, -5, -24, -47, -9, -7, -39, -3};
    EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 16), row0);
    EXPECT_EQ(std::vector<int>(table.begin() + 128, table.begin() + 136), row1);
    EXPECT_GE(*std::min_element(table.begin(), table.end()), -75);
    EXPECT_LE(*std::max_element(table.begin(), table.end()), 75);
    const double mean = std::accumulate(table.begin(), table.end(), 0.0) / table.size();
    EXPECT_LT(std::abs(mean), 1.0);
    // Fine-grained: neighbours differ a lot more than a smooth pattern's would.
    double change = 0;
    // 16384 is 128 × 128 entries, so the loop sums all 16383 steps between neighbouring entries.
    for (int i = 0; i + 1 < 16384; ++i) change += std::abs(table[i + 1] - table[i]);
    EXPECT_GT(change / 16383, 10);
}

TEST(CanvasTexture, DirectionsTurnTheTableAndRepeatEvery128Pixels) {
    const auto table = CanvasTextureTable();
    struct Case {
        int direction, x, y, index;
    };
    // Direction 1 reads (y mod 128) × 128 + x mod 128, so (3, 129) gives 131. Direction 2 uses 127
    // − x, direction 3 uses x × 128 + y, so (130, 1) gives 257. Direction 4 uses (x + 1) × 128 −
    // y, so (2, 5) gives 379.
    const Case cases[] = {
        {1, 0, 0, 0},       {1, 3, 0, 3},   {1, 1, 1, 129}, {1, 131, 0, 3},
        {1, 3, 129, 131},   {7, 3, 1, 131}, {2, 127, 0, 0}, {2, 124, 1, 131},
        {2, 0, 0, 127},     {3, 0, 3, 3},   {3, 1, 0, 128}, {3, 130, 1, 257},
        {4, 0, 0, 128},     {4, 2, 5, 379}, {4, 127, 0, 0}, // 16384, wrapped to the start
        {4, 127, 1, 16383},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasAt(c.direction, 4, c.x, c.y), 128 + table[c.index])
            << "direction " << c.direction << " at " << c.x << "," << c.y;
}

TEST(CanvasTexture, DepthScalesInQuartersRoundedToEven) {
    struct Case {
        int depth, x, value;
    };
    const Case cases[] = {
        {2, 1, 130},   // 128 + 0.5 * 5 = 130.5
        {2, 2, 126},   // 128 - 1.5
        {2, 3, 122},   // 128 - 6.5
        {0, 3, 125},   // depth at least 1: 128 - 3.25
        {200, 1, 190}, // depth at most 50: 128 + 62.5
    };
    for (const Case& c : cases) EXPECT_EQ(CanvasAt(1, c.depth, c.x, 0), c.value) << c.depth;
    // At depth 50 the offsets are table[11] = 43 × 12.5 = +537.5 and table[13] = −40 × 12.5 =
    // −500, both well past 0..255.
    EXPECT_EQ(CanvasAt(1, 50, 11, 0, 0xFFFFFFFF), 255) << "clamped above";
    EXPECT_EQ(CanvasAt(1, 50, 13, 0, 0xFF000000), 0) << "clamped below";
}

} // namespace
} // namespace ornell
