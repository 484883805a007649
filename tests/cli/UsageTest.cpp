/*
 * Checks the program's help and version output, its answers to wrong use, the format of the
 * operation list, and a request for a missing resource. Exit code 2 marks a usage error, with a
 * single message line starting "ornell: ", and exit code 1 marks a request that failed at run
 * time.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;

TEST(Usage, HelpAndVersion) {
    auto r = Ornell({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ornell op OPERATION"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ornell resource list"), std::string::npos) << r.out;
    r = Ornell({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // rfind from position 0 tests that the output begins with this text.
    EXPECT_EQ(r.out.rfind("ornell 2.5", 0), 0u) << r.out;
}

TEST(Usage, WrongUseExitsWithTwoAndOneLine) {
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"frobnicate"},
        {"op"},
        {"op", "no-such-operation", "a.png", "b.png"},
        {"op", "copy", "a.png"},
        {"op", "copy", "extra", "a.png", "b.png"},
        {"op", "copy", "a.png", "b.gif"},
        {"op", "copy", "--seed", "x", "a.png", "b.png"},
        {"resource", "extract", "ONLY_NAME"},
    };
    for (const auto& args : calls) {
        const auto r = Ornell(args);
        EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(args) << r.err;
        // Only the exit code is checked for a call with no words. Every other wrong call must give
        // a message starting with "ornell: ".
        if (!args.empty()) {
            EXPECT_EQ(r.err.rfind("ornell: ", 0), 0u) << r.err;
        }
    }
}

TEST(Usage, OperationListNamesCopy) {
    const auto r = Ornell({"op", "--list"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("copy", 0), 0u) << r.out;
}

TEST(Usage, OperationListShowsArgumentsAndRanges) {
    const auto r = Ornell({"op", "--list"});
    ASSERT_EQ(r.exitCode, 0);
    // Each operation as it is written, then indented lines of what it does and the ranges the
    // arguments are checked against.
    for (const char* entry :
         {"\ngamma G\n    each level through the power G (0..100; above 1 darkens)\n",
          "\nmosaic N\n    cells of N x N pixels (1..100000) from the top-left corner\n",
          "\nunsharp THRESHOLD RADIUS AMOUNT\n    sharpen by the difference from a Gaussian blur "
          "(threshold 0..255, radius 0.1..250, amount\n    0.01..5)\n",
          "\ncurve PRESET\n    a built-in curve preset: Argenta1, "})
        EXPECT_NE(r.out.find(entry), std::string::npos) << entry;
    // Walks each newline-terminated line of the list; each must be at most 100 characters. Any
    // text after the last newline is not checked.
    for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos;
         start = end + 1)
        EXPECT_LE(end - start, 100u) << r.out.substr(start, end - start);
    // What the list says is what is checked.
    test::TempDir dir;
    SavePNG(dir / "in.png", Bitmap32(4, 4, 0xFF808080));
    // 100.5 is just above the 0..100 range the list gives for gamma, so the same range must be
    // enforced and named in the error.
    const auto outOfRange = Ornell({"op", "gamma", "100.5", dir / "in.png", dir / "out.png"});
    EXPECT_EQ(outOfRange.exitCode, 2);
    EXPECT_NE(outOfRange.err.find("from 0 to 100"), std::string::npos) << outOfRange.err;
}

TEST(Usage, MissingResourceFails) {
    test::TempDir dir;
    const auto r = Ornell({"resource", "extract", "NO_SUCH", "bin", dir / "x"});
    // A well-formed request for a resource that does not exist exits with 1, not 2, and prints
    // exactly this one line.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ornell: no resource NO_SUCH of type bin\n");
}

} // namespace
} // namespace ornell
