/*
 * Tests Mosaic, which fills each square cell of a picture with the cell's top-left pixel, and
 * TileOnto, which repeats a tile over a target from its top-left corner, drawing by the tile's
 * draw mode. Numbered pictures read back through Grid's red values make the results comparable as
 * text.
 */
#include "raster/Mosaic.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>
#include <string>

namespace ornell {
namespace {

// Pixel (x, y) holds the grey 10 * y + x, so a picture reads as a grid of numbers.
Bitmap32 Numbered(int w, int h) {
    Bitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, Gray32(10 * y + x));
    return b;
}

std::string Grid(const Bitmap32& b) {
    std::string s;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) s += std::to_string(RedComponent(b.Pixel(x, y))) + " ";
        s += "\n";
    }
    return s;
}

// With cell 2 on 5 × 3, columns 0–1, 2–3 and 4 take x 0, 2 and 4, and rows 0–1 and 2 take y 0 and
// 2. A cell larger than the picture makes the whole picture pixel (0, 0).
TEST(Mosaic, CellsTakeTheirTopLeftPixelAndAreCutAtTheEdges) {
    Bitmap32 b = Numbered(5, 3);
    Mosaic(b, 2);
    EXPECT_EQ(Grid(b), "0 0 2 2 4 \n"
                       "0 0 2 2 4 \n"
                       "20 20 22 22 24 \n");
    Bitmap32 big = Numbered(5, 3);
    Mosaic(big, 1000);
    EXPECT_EQ(big, Bitmap32(5, 3, Gray32(0)));
}

TEST(Mosaic, CellOfOneOrLessChangesNothing) {
    const Bitmap32 photo = test::MakePhotoLike(40, 37);
    for (int cell : {1, 0, -3}) {
        Bitmap32 b = photo;
        Mosaic(b, cell);
        EXPECT_EQ(b, photo) << cell;
    }
}

// Each pixel must equal the source at (x − x mod 7, y − y mod 7), whichever band computed it.
TEST(Mosaic, LargePictureInParallelBands) {
    const Bitmap32 photo = test::MakePhotoLike(301, 203, 4);
    Bitmap32 b = photo;
    Mosaic(b, 7);
    for (int y = 0; y < 203; ++y)
        for (int x = 0; x < 301; ++x)
            ASSERT_EQ(b.Pixel(x, y), photo.Pixel(x - x % 7, y - y % 7)) << x << "," << y;
}

TEST(TileOnto, RepeatsFromTheTopLeftUntilCovered) {
    Bitmap32 tile = Numbered(2, 2);
    Bitmap32 target(5, 3, 0xFFFFFFFF);
    // Target pixel (x, y) takes tile pixel (x mod 2, y mod 2), so the last column and the last row
    // hold partial tiles.
    TileOnto(target, tile);
    EXPECT_EQ(Grid(target), "0 1 0 1 0 \n"
                            "10 11 10 11 10 \n"
                            "0 1 0 1 0 \n");

    // A blending tile is blended onto what is there.
    Bitmap32 veil(3, 3, 0x80000000);
    veil.drawMode = DrawMode::Blend;
    Bitmap32 white(4, 4, 0xFFFFFFFF);
    TileOnto(white, veil);
    EXPECT_EQ(white, Bitmap32(4, 4, BlendOnto(0x80000000, 0xFFFFFFFF)));

    Bitmap32 untouched(4, 4, 0xFF102030);
    TileOnto(untouched, Bitmap32());
    EXPECT_EQ(untouched, Bitmap32(4, 4, 0xFF102030)) << "an empty tile draws nothing";
}

} // namespace
} // namespace ornell
