/*
 * Compares RoundEven with std::nearbyint, whose default mode rounds ties to even. It covers every
 * multiple of 1/64 in ±625, doubles nudged off those ties, NaN and very large values.
 */
#include "raster/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(RoundEven, AgreesWithNearbyintTiesIncluded) {
    for (int i = -40000; i <= 40000; ++i) {
        const float f = static_cast<float>(i) / 64.0f; // every multiple of 1/64: halves too
        ASSERT_EQ(RoundEven(f), std::nearbyint(f)) << f;
        // The i × 1e−9 term moves each double just off the exact tie, so ordinary rounding is
        // checked as well.
        const double d = i / 64.0 + i * 1e-9;
        ASSERT_EQ(RoundEven(d), std::nearbyint(d)) << d;
    }
    EXPECT_EQ(RoundEven(2.5f), 2.0f);
    EXPECT_EQ(RoundEven(3.5), 4.0);
    EXPECT_EQ(RoundEven(-0.5), 0.0);
    EXPECT_EQ(RoundEven(127.49999f), 127.0f);
    // 4194303.5 is 2^22 − 0.5, still exact in float, and the tie goes to the even 4194304.
    EXPECT_EQ(RoundEven(4194303.5f), 4194304.0f);
    EXPECT_TRUE(std::isnan(RoundEven(NAN)));
    EXPECT_GT(RoundEven(1e30), 255.0) << "large values stay large";
}

} // namespace
} // namespace ornell
