// `ornell` killed at any moment while it overwrites an output: the output is always the old
// picture or the whole new one, and what the killed writes left behind goes with the next
// complete write.
#include "raster/ImageIO.h"

#include "PhotoLike.h"
#include "TempDir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ornell {
namespace {

using test::TempDir;
using Clock = std::chrono::steady_clock;

// Starts `ornell op copy in out`, kills it after `delay` unless it ended before; whether
// it ran to its end.
bool CopyKilledAfter(const std::string& in, const std::string& out, Clock::duration delay) {
    const pid_t child = fork();
    if (child == 0) {
        execl(ORNELL_CLI, ORNELL_CLI, "op", "copy", in.c_str(), out.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    const auto end = Clock::now() + delay;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> PartsIn(const std::string& folder) {
    std::vector<std::string> parts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".part-") != std::string::npos)
            parts.push_back(entry.path().filename().string());
    return parts;
}

TEST(CrashSafeSave, AnOutputKilledWhileItIsWrittenIsTheOldOrTheNewPicture) {
    TempDir dir;
    const Bitmap32 oldPicture = test::MakePhotoLike(200, 150, 1);
    const Bitmap32 newPicture = test::MakePhotoLike(800, 600, 2);
    SavePNG(dir / "new.png", newPicture);
    SavePNG(dir / "out.png", oldPicture);

    // How long a whole copy takes, so that the kills fall all over it.
    const auto start = Clock::now();
    ASSERT_TRUE(CopyKilledAfter(dir / "new.png", dir / "scratch.png", std::chrono::seconds(60)));
    const auto whole = Clock::now() - start;
    std::filesystem::remove(dir / "scratch.png");

    std::mt19937 random(7);
    int sawOld = 0, sawNew = 0;
    for (int i = 0; i < 100; ++i) {
        SavePNG(dir / "out.png", oldPicture);
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            whole * std::uniform_real_distribution<double>(0, 1.1)(random));
        CopyKilledAfter(dir / "new.png", dir / "out.png", delay);
        const auto out = LoadPicture(dir / "out.png");
        ASSERT_TRUE(out) << "kill " << i << " left no readable picture";
        ASSERT_TRUE(*out == oldPicture || *out == newPicture) << "kill " << i;
        (*out == oldPicture ? sawOld : sawNew)++;
    }
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);

    // A complete write leaves no part of its own and clears those of killed writers.
    ASSERT_TRUE(CopyKilledAfter(dir / "new.png", dir / "out.png", std::chrono::seconds(60)));
    EXPECT_EQ(PartsIn(dir.Path()), std::vector<std::string>{});
}

} // namespace
} // namespace ornell
