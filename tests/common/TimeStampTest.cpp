/*
 * Checks that TimeStamp joins the year, month, day, hour, minute and second of a std::tm with '-'
 * and no zero padding.
 */
#include "common/TimeStamp.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TEST(TimeStamp, NumbersHaveNoLeadingZeros) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* expected;
    };
    for (const Case& c : {Case{2026, 12, 12, 6, 5, 9, "2026-12-12-6-5-9"},
                          Case{2027, 1, 1, 0, 0, 0, "2027-1-1-0-0-0"},
                          Case{1999, 10, 31, 23, 59, 59, "1999-10-31-23-59-59"}}) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11.
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        EXPECT_EQ(TimeStamp(t), c.expected);
    }
}

} // namespace
} // namespace ornell
