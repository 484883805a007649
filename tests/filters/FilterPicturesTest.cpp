/*
 * Checks the picture resources that the filters use: a BMP sample, two JPEG textures and two PNG
 * frame masks. Each resource is looked up by name and decoded by the matching loader. The tests
 * check sizes, the sample's bit depth and the shape of each mask.
 */
#include "raster/ImageIO.h"
#include "raster/Resources.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(FilterPictures, SampleIsA64By60Bmp) {
    // FindResource returns the raw bytes, and DecodeBMP then turns them into a picture.
    const auto bytes = FindResource("ZEP_FILTER", "bmp");
    ASSERT_TRUE(bytes);
    const auto sample = DecodeBMP(*bytes);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Width(), 64);
    EXPECT_EQ(sample->Height(), 60);
    // In a BMP file, byte 28 is the bits-per-pixel field of the info header, which sits after the
    // 14-byte file header.
    EXPECT_EQ((*bytes)[28], 24) << "24 bits per pixel";
}

TEST(FilterPictures, TexturesAre600By600Jpegs) {
    for (const char* name : {"ZEP_RAINBOW", "ZEP_SUNSHINE"}) {
        const auto texture = LoadJPEGResource(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Width(), 600);
        EXPECT_EQ(texture->Height(), 600);
    }
}

// Masks: transparent inside, the border colour along every edge.
TEST(FilterPictures, MasksAreFramesAroundATransparentInside) {
    struct Case {
        const char* name;
        int width, height;
        Color32 border;
        // Gives the minimum number of border pixels measured inward from each edge.
        int depth; // at least this many border pixels from every edge
    };
    for (const Case& c : {Case{"ZEP_MASK2", 640, 644, 0xFCFFFFFF, 17},
                          Case{"ZEP_MASK3", 640, 650, 0xFF000000, 25}}) {
        const auto mask = LoadPNGResource(c.name);
        ASSERT_TRUE(mask) << c.name;
        ASSERT_EQ(mask->Width(), c.width);
        ASSERT_EQ(mask->Height(), c.height);
        // Each of the four edges is probed at a different spot (half or a third of the way along),
        // stepping i pixels inward.
        for (int i = 0; i < c.depth; ++i) {
            EXPECT_EQ(mask->Pixel(i, c.height / 2), c.border) << c.name << " left " << i;
            EXPECT_EQ(mask->Pixel(c.width - 1 - i, c.height / 3), c.border) << c.name;
            EXPECT_EQ(mask->Pixel(c.width / 2, i), c.border) << c.name;
            EXPECT_EQ(mask->Pixel(c.width / 3, c.height - 1 - i), c.border) << c.name;
        }
        // The inside is sampled on a 7-pixel grid, 40 pixels in from every edge, and every sample
        // must have alpha 0.
        for (int y = 40; y < c.height - 40; y += 7)
            for (int x = 40; x < c.width - 40; x += 7)
                ASSERT_EQ(AlphaComponent(mask->Pixel(x, y)), 0) << c.name << " " << x << "," << y;
    }
}

} // namespace
} // namespace ornell
