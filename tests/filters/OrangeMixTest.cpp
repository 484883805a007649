#include "filters/TextureFilters.h"

#include <gtest/gtest.h>

namespace ornell::filters {
namespace {

TEST(OrangeMix, NearlyTheAverageAtOpacity254) {
    struct Case {
        Color32 pixel, expected;
    };
    for (const Case& c :
         {Case{0xFF000000, Rgba(127, 76, 0, 253)}, Case{0xFFFFFFFF, Rgba(255, 204, 127, 253)},
          Case{Gray32(128), Rgba(191, 140, 64, 253)}})
        EXPECT_EQ(OrangeMix(Rgba(255, 153, 0), 254, c.pixel, 254), c.expected)
            << std::hex << c.pixel;
}

TEST(OrangeMix, OpaqueAndFullyTransparentLayers) {
    // Both opaque: nothing shows through either, so no colour is left.
    EXPECT_EQ(OrangeMix(0xFFFF0000, 255, 0xFF00FF00, 255), Rgba(0, 0, 0, 255));
    // Both fully transparent: the colours multiply, as two filters held against the light.
    EXPECT_EQ(OrangeMix(0xFFFFFFFF, 0, Rgba(10, 128, 255), 0), Rgba(10, 128, 255, 0));
    EXPECT_EQ(OrangeMix(Rgba(255, 0, 0), 0, Rgba(0, 0, 255), 0), Rgba(0, 0, 0, 0));
}

} // namespace
} // namespace ornell::filters
