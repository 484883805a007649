/*
 * Checks how filter names are matched and how the filter and pattern lists are printed, partly by
 * running the ornell program and partly by calling cli::ResolveName directly. Each program run
 * goes through Ornell, which returns the exit code, standard output and standard error. A picture
 * a run writes into a TempDir is compared with ApplyFilterByName on the same picture, with a
 * Random seeded at 0, so the program must give exactly the engine's result. The list tests split
 * standard output with Lines and check every line against the catalogue or a pattern.
 */
#include "cli/CliError.h"
#include "cli/FilterNameLookup.h"
#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace ornell {
namespace {

using test::Ornell;
using test::TempDir;

// Splits the text at newlines. A final newline adds no empty entry, because getline stops at end
// of input, so the count equals the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(Names, FilterNamesMatchInAnyLetterCase) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(30, 20);
    SavePNG(dir / "in.png", photo);
    // The three spellings differ only in letter case, so each must resolve to "Sea Tuneup" and
    // give that filter's picture.
    for (const std::string spelling : {"sea tuneup", "SEA TUNEUP", "sEa TuNeUp"}) {
        const auto r = Ornell({"filter", spelling, dir / "in.png", dir / "out.png", "-q"});
        ASSERT_EQ(r.exitCode, 0) << spelling << ": " << r.err;
        Random random(0);
        EXPECT_EQ(LoadPicture(dir / "out.png"),
                  ApplyFilterByName(photo, "Sea Tuneup", {random, false}))
            << spelling;
    }
}

TEST(Names, AmbiguousOrUnknownNamesAreUsageErrorsNamingTheCandidates) {
    const std::string_view names[] = {"Glow", "GLOW", "Gloom", "Shadow"};
    // An exact match wins even though "Glow" also matches "GLOW" when case is ignored.
    EXPECT_EQ(cli::ResolveName("GLOW", names, "filter"), "GLOW") << "the exact name first";
    EXPECT_EQ(cli::ResolveName("gloom", names, "filter"), "Gloom");
    try {
        // "glow" matches "Glow" and "GLOW" when case is ignored, but neither exactly, so the
        // lookup must throw a UsageError that names both candidates.
        cli::ResolveName("glow", names, "filter");
        ADD_FAILURE() << "an ambiguous name was taken";
    } catch (const cli::UsageError& e) {
        EXPECT_STREQ(e.what(), "'glow' could be the filter 'Glow' and 'GLOW'; give its exact "
                               "letter case");
    }
    // A name matching no entry in any letter case is also a usage error.
    EXPECT_THROW(cli::ResolveName("Glowing", names, "filter"), cli::UsageError);
}

TEST(Names, LongFilterListGivesEachFilterItsFamily) {
    const auto r = Ornell({"filters", "--long"});
    ASSERT_EQ(r.exitCode, 0);
    const auto lines = Lines(r.out);
    // One line per filter, in the same order as FilterNames.
    ASSERT_EQ(lines.size(), FilterNames().size());
    const std::set<std::string> families = {
        "original",       "curve preset",         "tone and glow",
        "gradient layer", "texture and artistic", "sun, sky and night"};
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name(FilterNames()[i]);
        // rfind from position 0 tests that the line begins with the name followed by a space.
        ASSERT_EQ(lines[i].rfind(name + " ", 0), 0u) << lines[i];
        // The family is whatever follows the padding after the name. For example, "Sundown   sun,
        // sky and night" gives "sun, sky and night".
        const std::string family = lines[i].substr(lines[i].find_first_not_of(' ', name.size()));
        EXPECT_TRUE(families.count(family)) << lines[i];
        seen.insert(family);
    }
    // Each of the six families must be used by at least one filter.
    EXPECT_EQ(seen, families);
    EXPECT_NE(r.out.find("\nInkwell "), std::string::npos);
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\nCartoon +texture and artistic\n")));
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\nSundown +sun, sky and night\n")));
    // An unknown option exits with 2, the usage-error code.
    EXPECT_EQ(Ornell({"filters", "--wide"}).exitCode, 2);
}

TEST(Names, PatternListAndContactSheet) {
    const auto r = Ornell({"patterns"});
    ASSERT_EQ(r.exitCode, 0);
    const auto lines = Lines(r.out);
    ASSERT_GT(lines.size(), 90u);
    // A four-digit pattern name, its shape count and its canvas size, separated by runs of spaces.
    const std::regex line("Pattern[0-9]{4} +[0-9]+ shapes +[0-9]+ x [0-9]+");
    for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, line)) << l;
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("Pattern0004 +4 shapes +300 x 300")))
        << lines[3] << " (the pattern dump says so)";

    TempDir dir;
    ASSERT_EQ(Ornell({"patterns", "--sheet", dir / "sheet.png"}).exitCode, 0);
    const auto sheet = LoadPicture(dir / "sheet.png");
    ASSERT_TRUE(sheet);
    // The sheet holds ten patterns per row, so the row count is rounded up. For example, 96 lines
    // give (96 + 9) / 10 = 10 rows.
    const int rows = static_cast<int>((lines.size() + 9) / 10);
    // Each cell is 160 pixels plus a 12-pixel gap, after a 12-pixel margin: 12 + 10 * 172 = 1732
    // pixels wide.
    EXPECT_EQ(sheet->Width(), 12 + 10 * (160 + 12));
    EXPECT_EQ(sheet->Height(), 12 + rows * (160 + 12));
    // (2, 2) lies in the outer margin, which is white.
    EXPECT_EQ(sheet->Pixel(2, 2), 0xFFFFFFFFu);
    // The centre of the first 160-pixel cell must show shapes, not the white background.
    EXPECT_NE(sheet->Pixel(12 + 80, 12 + 80), 0xFFFFFFFFu) << "the first pattern's shapes";
    // A sheet path ending in .txt is rejected as a usage error.
    EXPECT_EQ(Ornell({"patterns", "--sheet", dir / "sheet.txt"}).exitCode, 2);
}

} // namespace
} // namespace ornell
