/*
 * Checks that case folding changes only the ASCII letters A to Z and leaves punctuation, digits
 * and multi-byte UTF-8 sequences as they are.
 */
#include "common/Text.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(Text, OnlyAsciiLettersChangeCase) {
    EXPECT_EQ(AsciiLower("Photo.JPEG"), "photo.jpeg");
    EXPECT_EQ(AsciiLower("-PhotoJoin_9@Z["), "-photojoin_9@z[");
    EXPECT_EQ(AsciiLower("\xC3\x84RGER"), "\xC3\x84rger") << "UTF-8 bytes stay as they are";
    EXPECT_EQ(AsciiLower(""), "");
}

TEST(Text, SameTextIgnoringCase) {
    EXPECT_TRUE(SameTextIgnoringCase("ZEP_Filter", "zep_FILTER"));
    EXPECT_TRUE(SameTextIgnoringCase("", ""));
    EXPECT_FALSE(SameTextIgnoringCase("ZEP_MASK", "ZEP_MASK2"));
    // '[' and '{' differ by the same bit as 'A' and 'a', yet they stay unequal.
    EXPECT_FALSE(SameTextIgnoringCase("A[", "a{")) << "only letters fold";
}

} // namespace
} // namespace ornell
