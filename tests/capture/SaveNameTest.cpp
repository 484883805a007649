/*
 * Checks the naming rules for saving a capture: the default name built from a date and time, and
 * adding the chosen file type's extension to a path.
 */
#include "capture/SaveName.h"

#include <gtest/gtest.h>

namespace ornell::capture {
namespace {

// Both cases show that month, day, hour, minute and second get no leading zeros, and that year and
// month are joined with no separator, so 2026 and 3 become "20263" and 2026 and 12 become
// "202612".
TEST(SaveNameTest, DefaultNameRunsYearAndMonthTogetherWithoutLeadingZeros) {
    EXPECT_EQ(DefaultCaptureName(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2))),
              "Quorvel20263-7-9-5-2");
    EXPECT_EQ(DefaultCaptureName(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 0))),
              "Quorvel202612-31-23-59-0");
}

struct ExtensionCase {
    const char* name;
    CaptureFileType type;
    const char* saved;
};

TEST(SaveNameTest, ExtensionOfTheChosenTypeAddedUnlessPresent) {
    // The cases show that a present extension is matched without regard to case (".PNG", ".Jpg"
    // are kept), that another type's extension is kept and the chosen one appended after it, and
    // that a trailing dot stays, giving "shot..jpg".
    const ExtensionCase cases[] = {
        {"/home/u/shot", CaptureFileType::Png, "/home/u/shot.png"},
        {"/home/u/shot.png", CaptureFileType::Png, "/home/u/shot.png"},
        {"/home/u/shot.PNG", CaptureFileType::Png, "/home/u/shot.PNG"},
        {"/home/u/shot.jpg", CaptureFileType::Jpeg, "/home/u/shot.jpg"},
        {"/home/u/shot.Jpg", CaptureFileType::Jpeg, "/home/u/shot.Jpg"},
        {"/home/u/shot.jpg", CaptureFileType::Png, "/home/u/shot.jpg.png"},
        {"/home/u/shot.png", CaptureFileType::Jpeg, "/home/u/shot.png.jpg"},
        {"/home/u/shot.", CaptureFileType::Jpeg, "/home/u/shot..jpg"},
    };
    // Each failure is tagged with its input name, so the failing case can be told apart.
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(WithCaptureExtension(c.name, c.type), c.saved) << c.name;
}

} // namespace
} // namespace ornell::capture
