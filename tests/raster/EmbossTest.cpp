#include "raster/Emboss.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>
#include <vector>

namespace ornell {
namespace {

// Six columns, bright on the left half and dark on the right in one channel; every row alike.
Bitmap32 VerticalEdge(int shift, int rows = 4) {
    Bitmap32 b(6, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 6; ++x)
            b.SetPixel(x, y,
                       (Rgba(100, 100, 50, 200) & ~(0xFFu << shift)) |
                           (Color32{x < 3 ? 255u : 0u} << shift));
    return b;
}

std::vector<int> Shades(const Bitmap32& b, int y) {
    std::vector<int> shades;
    for (int x = 1; x < b.Width() - 1; ++x) shades.push_back(RedComponent(b.Pixel(x, y)));
    return shades;
}

TEST(Emboss, ShadeOfFlatAreasAndEdgesByLight) {
    struct Case {
        double azimuth, elevation;
        int depth;
        std::vector<int> shades; // columns 1..4: flat, edge, edge, flat
    };
    const Case cases[] = {
        {30, 45, 20, {181, 174, 174, 181}}, // the defaults: flat areas round(sin 45 * 255.9)
        {0, 45, 20, {181, 198, 198, 181}},  // lit from the bright side
        {180, 45, 20, {181, 0, 0, 181}},    // lit from the dark side
        {0, 0, 20, {0, 255, 255, 0}},       // grazing light: flat black, lit edges
        {90, 30, 5, {128, 48, 48, 128}},
    };
    for (const Case& c : cases) {
        EmbossFilter filter;
        filter.azimuth = c.azimuth;
        filter.elevation = c.elevation;
        filter.depth = c.depth;
        Bitmap32 b = VerticalEdge(16);
        filter.Apply(b);
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(Shades(b, y), c.shades) << c.azimuth << " " << c.elevation << " row " << y;
            // The end columns become the grey of their own intensity; alpha is kept.
            EXPECT_EQ(b.Pixel(0, y), Gray32(132, 200));
            EXPECT_EQ(b.Pixel(5, y), Gray32(72, 200));
            EXPECT_EQ(AlphaComponent(b.Pixel(2, y)), 200);
        }
    }
}

TEST(Emboss, ChannelChoosesWhichSlopeCounts) {
    EmbossFilter filter;
    filter.azimuth = 0;
    filter.channel = EmbossFilter::Channel::Green;
    Bitmap32 green = VerticalEdge(8);
    filter.Apply(green);
    EXPECT_EQ(Shades(green, 1), (std::vector<int>{181, 198, 198, 181}));

    filter.channel = EmbossFilter::Channel::Red; // red is flat in that picture
    Bitmap32 flat = VerticalEdge(8);
    filter.Apply(flat);
    EXPECT_EQ(Shades(flat, 1), (std::vector<int>{181, 181, 181, 181}));

    filter.channel = EmbossFilter::Channel::Grey; // the intensity steps with the green
    Bitmap32 grey = VerticalEdge(8);
    filter.Apply(grey);
    EXPECT_GT(Shades(grey, 1)[1], 181);
}

TEST(Emboss, BumpMapScalesTheColourOfTheRowAbove) {
    // Red and blue flat, green rising by 10 a row: every shade is 181, and each pixel's
    // colour comes from the row above it in the copy whose first and last rows repeat their
    // neighbours.
    Bitmap32 b(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) b.SetPixel(x, y, Rgba(200, 10 * (y + 1), 50, 99));
    const Bitmap32 before = b;
    EmbossFilter filter;
    filter.function = EmbossFilter::Function::BumpMap;
    filter.Apply(b);
    const int greens[] = {14, 14, 14, 21, 21}; // (181 * 20) >> 8 and (181 * 30) >> 8
    for (int y = 0; y < 5; ++y) {
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(b.Pixel(x, y), Rgba(141, greens[y], 35, 99)) << x << "," << y;
        EXPECT_EQ(b.Pixel(0, y), before.Pixel(0, y)) << "first column keeps its colour";
        EXPECT_EQ(b.Pixel(4, y), before.Pixel(4, y)) << "last column keeps its colour";
    }
}

TEST(Emboss, PicturesOfFewerThanThreeRowsAndNoDepthAreSafe) {
    for (int rows : {0, 1, 2}) {
        const Bitmap32 photo = test::MakePhotoLike(7, rows);
        Bitmap32 b = photo;
        EmbossFilter().Apply(b);
        EXPECT_EQ(b, photo) << rows;
    }
    EmbossFilter filter;
    filter.depth = 0;
    Bitmap32 b = VerticalEdge(16);
    filter.Apply(b);
    EmbossFilter one;
    one.depth = 1;
    Bitmap32 expected = VerticalEdge(16);
    one.Apply(expected);
    EXPECT_EQ(b, expected) << "a depth below 1 counts as 1";
}

} // namespace
} // namespace ornell
