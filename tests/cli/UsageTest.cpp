#include "RunProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

test::ProgramResult Ornell(const std::vector<std::string>& args) {
    return test::RunProgram(ORNELL_CLI, args);
}

TEST(Usage, HelpAndVersion) {
    auto r = Ornell({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("ornell op OPERATION"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ornell resource list"), std::string::npos) << r.out;
    r = Ornell({"--version"});
    EXPECT_EQ(r.exitCode, 0);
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

TEST(Usage, MissingResourceFails) {
    test::TempDir dir;
    const auto r = Ornell({"resource", "extract", "NO_SUCH", "bin", dir / "x"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ornell: no resource NO_SUCH of type bin\n");
}

} // namespace
} // namespace ornell
