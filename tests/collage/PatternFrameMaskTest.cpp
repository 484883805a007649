#include "collage/PatternFrameMask.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ornell {
namespace {

// A corner with a marked pixel near its outer corner and an edge tile with a marked outer
// row, so that the turns can be seen.
Bitmap32 Corner(int c) {
    Bitmap32 corner(c, c, 0xFF808080);
    corner.SetPixel(1, 0, 0xFFFF0000);
    return corner;
}

Bitmap32 Edge(int e, int c) {
    Bitmap32 edge(e, c, 0xFFC0C0C0);
    edge.HorzLine(0, 0, 0xFF0000FF, e);
    return edge;
}

std::string MakeMaskError(PatternFrameMask& mask) {
    try {
        mask.MakeMask();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(PatternFrameMask, TileCountsRoundUpToWholeTiles) {
    PatternFrameMask mask;
    const Bitmap32 corner = Corner(31), edge = Edge(30, 31);
    mask.SetPieces(&corner, &edge);
    struct Case {
        int request, tiles;
    };
    const Case cases[] = {
        {1024, 33},               // 31 x 2 + 30 x 33 = 1052
        {1052, 33},               // exact
        {1053, 34}, {62 + 30, 1}, // one tile exactly
        {70, 1},                  // 8 pixels over the corners: one tile
        {40, 0},                  // smaller than two corners
    };
    for (const Case& c : cases) EXPECT_EQ(mask.TilesFor(c.request), c.tiles) << c.request;
    EXPECT_EQ(mask.SideFor(33), 1052);
    mask.SetColumnCount(mask.TilesFor(40));
    EXPECT_EQ(mask.ColumnCount(), 2) << "at least two tiles a side";
}

TEST(PatternFrameMask, PiecesAreCheckedInOrderBeforeAnyDivision) {
    PatternFrameMask mask;
    EXPECT_EQ(MakeMaskError(mask),
              "[Error] TPatternFrameMask.MakeMask() -- Field FTopLeftPiece is nil.");
    EXPECT_THROW(mask.TilesFor(1000), std::runtime_error);
    const Bitmap32 corner = Corner(12);
    mask.SetPieces(&corner, nullptr);
    EXPECT_EQ(MakeMaskError(mask),
              "[Error] TPatternFrameMask.MakeMask() -- Field FTopPiece is nil.");
    const std::string inconsistent =
        "[Error] TPatternFrameMask.MakeMask() -- Size of pieces are not consistent..";
    const Bitmap32 tallEdge = Edge(54, 13);
    mask.SetPieces(nullptr, &tallEdge);
    EXPECT_EQ(MakeMaskError(mask), inconsistent);
    const Bitmap32 oblong(12, 11, 0xFF000000), edge = Edge(54, 12);
    mask.SetPieces(&oblong, &edge);
    EXPECT_EQ(MakeMaskError(mask), inconsistent);
    const Bitmap32 empty, flatEdge(0, 12);
    mask.SetPieces(&empty, &flatEdge);
    EXPECT_EQ(MakeMaskError(mask), inconsistent) << "empty pieces would divide by zero";
    EXPECT_THROW(mask.TilesFor(1000), std::runtime_error);
    mask.SetPieces(&corner, &edge);
    EXPECT_EQ(MakeMaskError(mask), "");
}

TEST(PatternFrameMask, CornersAndEdgesAreTurnedRoundTheFrame) {
    PatternFrameMask mask;
    const Bitmap32 corner = Corner(4), edge = Edge(6, 4);
    mask.SetPieces(&corner, &edge);
    mask.SetColumnCount(3);
    mask.SetRowCount(2);
    mask.MakeMask();
    const Bitmap32& m = mask.Mask();
    ASSERT_EQ(m.Width(), 6 * 3 + 8);
    ASSERT_EQ(m.Height(), 6 * 2 + 8);
    const int w = m.Width(), h = m.Height();
    // The corner's marked pixel (1, 0), turned a quarter each time round the frame.
    EXPECT_EQ(m.Pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(m.Pixel(w - 1, 1), 0xFFFF0000u);
    EXPECT_EQ(m.Pixel(w - 2, h - 1), 0xFFFF0000u);
    EXPECT_EQ(m.Pixel(0, h - 2), 0xFFFF0000u);
    // The edge's outer row lies along the outside of every side.
    for (int x = 4; x < w - 4; ++x) {
        EXPECT_EQ(m.Pixel(x, 0), 0xFF0000FFu) << x;
        EXPECT_EQ(m.Pixel(x, h - 1), 0xFF0000FFu) << x;
        EXPECT_EQ(m.Pixel(x, 1), 0xFFC0C0C0u) << x;
    }
    for (int y = 4; y < h - 4; ++y) {
        EXPECT_EQ(m.Pixel(0, y), 0xFF0000FFu) << y;
        EXPECT_EQ(m.Pixel(w - 1, y), 0xFF0000FFu) << y;
    }
    EXPECT_EQ(m.Pixel(4, 4), 0xFFFFFFFFu) << "the inside is opaque white";
    EXPECT_EQ(m.Pixel(w - 5, h - 5), 0xFFFFFFFFu);
    EXPECT_EQ(mask.InnerRect(), (Rect{25, 25, w - 25, h - 25})) << "25 whatever the pieces";
}

TEST(PatternFrameMask, TransparentPartsOfThePiecesStayTransparent) {
    PatternFrameMask mask;
    Bitmap32 corner(5, 5, 0xFF404040), edge(5, 5, 0xFF404040);
    corner.SetPixel(0, 0, 0);
    edge.SetPixel(2, 0, 0x80000000);
    mask.SetPieces(&corner, &edge);
    mask.MakeMask();
    EXPECT_EQ(mask.Mask().Pixel(0, 0), 0u);
    // Drawn by the bitmap blend rule onto transparent black, which weighs alpha like colour.
    EXPECT_EQ(mask.Mask().Pixel(7, 0), 0x40000000u);
}

} // namespace
} // namespace ornell
