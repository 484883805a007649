#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"

#include "PhotoLike.h"
#include "RunProgram.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::TempDir;

// The README's GNU parallel batch, with ":" (this computer) as the only login (parallel then
// warns that there is nothing to transfer): every call of ornell is a pure function of its
// file, so the results are the filter's own.
TEST(ManyMachines, GnuParallelRunsTheBatchOneCallAFile) {
    const std::string parallel = "/usr/bin/parallel";
    if (!std::filesystem::exists(parallel)) GTEST_SKIP() << "GNU parallel is not installed";
    TempDir dir;
    std::vector<std::string> args{"--will-cite",     "--sshlogin", ":",
                                  "--transferfile",  "{}",         "--return",
                                  "{.}-inkwell.png", "--cleanup"};
    args.insert(args.end(),
                {ORNELL_CLI, "filter", "Inkwell", "-q", "-j", "1", "{}", "{.}-inkwell.png", ":::"});
    std::vector<Bitmap32> photos;
    for (int i = 0; i < 4; ++i) {
        photos.push_back(test::MakePhotoLike(50, 40, static_cast<std::uint32_t>(i)));
        SavePNG(dir / ("photo" + std::to_string(i) + ".png"), photos.back());
        args.push_back(dir / ("photo" + std::to_string(i) + ".png"));
    }
    const auto r = test::RunProgram(parallel, args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("ornell:"), std::string::npos) << r.err;
    for (int i = 0; i < 4; ++i) {
        const std::string name = dir / ("photo" + std::to_string(i));
        Random random(0);
        EXPECT_EQ(
            LoadPicture(name + "-inkwell.png"),
            ApplyFilterByName(photos[static_cast<std::size_t>(i)], "Inkwell", {random, false}))
            << i;
        EXPECT_EQ(LoadPicture(name + ".png"), photos[static_cast<std::size_t>(i)]) << "input kept";
    }
}

} // namespace
} // namespace ornell
