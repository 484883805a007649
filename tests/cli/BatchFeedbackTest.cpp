/*
 * Checks what batch filtering prints to standard error. It covers the closing summary, one line
 * per picture with --verbose, silence with -q, and that the -j thread count leaves the outputs
 * unchanged. SetUp writes five 60 x 40 photo-like PNGs, p0–p4, made with seeds 0–4. Batch appends
 * their paths after the given words.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace ornell {
namespace {

using test::Ornell;
using test::TempDir;

class BatchFeedback : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "out");
        for (int i = 0; i < 5; ++i) {
            const std::string name = dir / ("p" + std::to_string(i) + ".png");
            SavePNG(name, test::MakePhotoLike(60, 40, static_cast<std::uint32_t>(i)));
            pictures.push_back(name);
        }
    }
    std::vector<std::string> Batch(std::vector<std::string> head) const {
        head.insert(head.end(), pictures.begin(), pictures.end());
        return head;
    }
    TempDir dir;
    std::vector<std::string> pictures;
};

TEST_F(BatchFeedback, EndsWithASummaryLine) {
    // One more input that is not a picture makes 6 in all, with 1 failing, so the exit code is 1.
    test::WriteText(dir / "broken.png", "not a picture");
    pictures.push_back(dir / "broken.png");
    const auto r = Ornell(Batch({"filter", "Sea Tuneup", "-o", dir / "out"}));
    EXPECT_EQ(r.exitCode, 1);
    // The summary must be the last line, with the time given to one decimal place.
    EXPECT_TRUE(std::regex_search(r.err, std::regex("\n6 pictures, 1 failed, [0-9]+\\.[0-9] s\n$")))
        << r.err;
    EXPECT_TRUE(r.out.empty()) << "standard output stays free for the caller";

    const auto one = Ornell({"filter", "Inkwell", pictures[0], dir / "one.png"});
    EXPECT_EQ(one.exitCode, 0);
    // A single picture uses the singular "picture".
    EXPECT_TRUE(std::regex_match(one.err, std::regex("1 picture, 0 failed, [0-9.]+ s\n")))
        << one.err;
}

TEST_F(BatchFeedback, VerboseTellsEachPictureAndQuietNothing) {
    auto r = Ornell(Batch({"filter", "Inkwell", "-o", dir / "out", "--verbose"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string& in : pictures)
        EXPECT_NE(
            r.err.find(in + " -> " + dir / "out/" + std::filesystem::path(in).filename().string()),
            std::string::npos)
            << r.err;
    // Five per-picture lines plus the summary make 6 newlines.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 6) << r.err;

    r = Ornell(Batch({"filter", "Inkwell", "-o", dir / "out", "-q"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // -q and -v together are refused as wrong use.
    EXPECT_EQ(Ornell(Batch({"filter", "Inkwell", "-o", dir / "out", "-q", "-v"})).exitCode, 2);
}

TEST_F(BatchFeedback, ThreadCountChangesNothingButTheTime) {
    std::filesystem::create_directories(dir / "one");
    // The random filter is given the same seed 4 for each thread count. The one-thread output is
    // the reference that the others must equal picture for picture.
    for (const char* threads : {"1", "2", "3"}) {
        const std::string out = dir / ("j" + std::string(threads));
        std::filesystem::create_directories(out);
        const auto r = Ornell(
            Batch({"filter", "H-Random Color Band", "-o", out, "-j", threads, "--seed", "4"}));
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    for (const std::string& in : pictures) {
        const std::string name = std::filesystem::path(in).filename().string();
        const auto reference = LoadPicture(dir / "j1/" + name);
        ASSERT_TRUE(reference) << name;
        EXPECT_EQ(LoadPicture(dir / "j2/" + name), reference) << name;
        EXPECT_EQ(LoadPicture(dir / "j3/" + name), reference) << name;
    }
    // A zero, a non-number and a negative count are all refused with code 2.
    for (const char* bad : {"0", "x", "-2"})
        EXPECT_EQ(Ornell(Batch({"filter", "Inkwell", "-o", dir / "out", "-j", bad})).exitCode, 2)
            << bad;
}

} // namespace
} // namespace ornell
