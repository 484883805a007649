/*
 * Runs the filter commands of `ornell` and checks them against the filter library linked into the
 * test. The printed list must be FilterNames in order. A single filter run must give exactly what
 * ApplyFilterByName gives with the same seed. A batch must carry on past a bad picture but refuse
 * outputs that would collide, and previews must be made only once.
 */
#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::Ornell;
using test::TempDir;

TEST(FilterCommands, ListsTheCatalogueInOrder) {
    const auto r = Ornell({"filters"});
    ASSERT_EQ(r.exitCode, 0);
    std::string expected;
    for (const std::string_view name : FilterNames()) expected += std::string(name) + "\n";
    EXPECT_EQ(r.out, expected);
}

TEST(FilterCommands, UnknownNameIsAUsageErrorNamingTheClosest) {
    // A misspelt name is refused as a usage error, and the message quotes 'gotham' as the closest
    // name.
    const auto r = Ornell({"filter", "Gotam", "a.png", "b.png"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("'gotham'"), std::string::npos) << r.err;
}

TEST(FilterCommands, OneFilterIsExactlyTheDispatchersResult) {
    TempDir dir;
    const Bitmap32 photo = test::MakePhotoLike(48, 32);
    SavePNG(dir / "in.png", photo);
    for (const std::string name : {"Sea Tuneup", "Old Photo", "H-Random Color Band"}) {
        const auto r = Ornell({"filter", name, dir / "in.png", dir / "out.png", "--seed", "9"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // A fresh Random seeded with 9 matches --seed 9, so any filter that draws random numbers
        // draws the same ones here.
        Random random(9);
        EXPECT_EQ(LoadPicture(dir / "out.png"), ApplyFilterByName(photo, name, {random, false}))
            << name;
    }
}

TEST(FilterCommands, BatchGoesOnPastAFailingPicture) {
    TempDir dir;
    std::filesystem::create_directories(dir / "out");
    SavePNG(dir / "a.png", test::MakePhotoLike(20, 10, 1));
    SaveJPEG(dir / "b.jpg", test::MakePhotoLike(20, 10, 2));
    test::WriteText(dir / "broken.png", "not a picture");
    SaveBMP(dir / "c.bmp", test::MakePhotoLike(20, 10, 3));
    const auto r = Ornell({"filter", "Inkwell", "-o", dir / "out", dir / "a.png", dir / "b.jpg",
                           dir / "broken.png", dir / "c.bmp"});
    // One broken input makes the whole run exit with 1, yet the other three pictures are still
    // written under their own names.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("broken.png"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2)
        << "the error and the summary: " << r.err;
    for (const char* name : {"a.png", "b.jpg", "c.bmp"})
        EXPECT_TRUE(LoadPicture(dir / "out/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "out/broken.png"));
}

TEST(FilterCommands, BatchRefusesPicturesThatWouldOverwriteEachOther) {
    TempDir dir;
    std::filesystem::create_directories(dir / "x");
    std::filesystem::create_directories(dir / "y");
    // Both inputs are named p.png and would map to the same output path, so the run is refused as
    // a usage error.
    const auto r =
        Ornell({"filter", "Inkwell", "-o", dir.Path(), dir / "x/p.png", dir / "y/p.png"});
    EXPECT_EQ(r.exitCode, 2);
}

TEST(FilterCommands, PreviewsAreMadeOnce) {
    TempDir dir;
    auto r = Ornell({"previews", dir / "p"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "103 previews made\n");
    // The second run finds all 103 previews in place and makes none.
    r = Ornell({"previews", dir / "p"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "103 previews are already there; nothing made\n");
}

} // namespace
} // namespace ornell
