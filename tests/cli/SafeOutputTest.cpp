/*
 * Checks how the program guards its outputs: it refuses to write over an input, however the path
 * is spelt; it refuses write-protected files; and it handles --overwrite, -n/--no-clobber and the
 * mode of a replaced file. The fixture makes a temp folder with a "sub" folder, a JPEG input and a
 * second PNG. It keeps the JPEG's bytes in original, so tests can use Contents to prove the input
 * was not touched. Mode reads a file's permission bits through stat, and a failed stat is itself a
 * failed expectation.
 */
#include "raster/ImageIO.h"

#include "OrnellProgram.h"
#include "PhotoLike.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;
using test::Ornell;
using test::TempDir;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits, so the result can be compared with a value such as 0440.
    return st.st_mode & 07777;
}

class SafeOutput : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "sub");
        SaveJPEG(dir / "in.jpg", test::MakePhotoLike(40, 30, 1));
        SavePNG(dir / "other.png", test::MakePhotoLike(40, 30, 2));
        // Read after the JPEG is saved, so any later rewrite of in.jpg shows up as a difference.
        original = Contents(dir / "in.jpg");
    }
    TempDir dir;
    std::string original;
};

TEST_F(SafeOutput, AnOutputThatIsAnInputIsRefusedHoweverItIsSpelt) {
    fs::create_symlink(dir / "in.jpg", dir / "link.jpg");
    fs::create_hard_link(dir / "in.jpg", dir / "hard.jpg");
    // Four spellings of the same file: the path itself, a symlink, a hard link, and a path through
    // "sub/..". Each must be recognised as the input.
    for (const std::string& out :
         {dir / "in.jpg", dir / "link.jpg", dir / "hard.jpg", dir / "./sub/../in.jpg"}) {
        const std::vector<std::vector<std::string>> commands = {
            {"filter", "Inkwell", dir / "in.jpg", out},
            {"op", "invert", dir / "in.jpg", out},
            {"collage", "pattern", "Pattern0001", "300x200", out, dir / "other.png",
             dir / "in.jpg"},
            {"collage", "joint", "vertical", "5", out, dir / "in.jpg"},
        };
        for (const auto& command : commands) {
            const auto r = Ornell(command);
            // Exit code 2 is a usage error, and the message must point to --overwrite.
            EXPECT_EQ(r.exitCode, 2) << command[0] << " " << out << ": " << r.err;
            EXPECT_NE(r.err.find("--overwrite"), std::string::npos) << r.err;
            EXPECT_EQ(Contents(dir / "in.jpg"), original) << command[0] << " " << out;
        }
    }
    // A refused run must not replace the symlink with a regular file.
    EXPECT_TRUE(fs::is_symlink(dir / "link.jpg"));
}

TEST_F(SafeOutput, ABatchIntoThePicturesOwnFolderIsRefusedBeforeAnyWork) {
    SaveJPEG(dir / "sub/second.jpg", test::MakePhotoLike(40, 30, 3));
    const std::string second = Contents(dir / "sub/second.jpg");
    // The first picture would go elsewhere; the second would replace itself.
    const auto r =
        Ornell({"filter", "Inkwell", "-o", dir / "sub", dir / "in.jpg", dir / "sub/second.jpg"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_FALSE(fs::exists(dir / "sub/in.jpg")) << "nothing is written when one output is refused";
    EXPECT_EQ(Contents(dir / "sub/second.jpg"), second);
}

TEST_F(SafeOutput, OverwriteReplacesTheInputOnRequest) {
    // With --overwrite, the same path may be both input and output.
    const auto r = Ornell({"op", "invert", dir / "in.jpg", dir / "in.jpg", "--overwrite"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(Contents(dir / "in.jpg"), original);
    EXPECT_TRUE(LoadPicture(dir / "in.jpg"));
}

TEST_F(SafeOutput, AWriteProtectedOutputIsRefusedAndKept) {
    test::WriteText(dir / "out.jpg", "kept as it is");
    // 0440 is read-only for owner and group, the mode checked below.
    fs::permissions(dir / "out.jpg", fs::perms::owner_read | fs::perms::group_read);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"filter", "Inkwell", dir / "in.jpg", dir / "out.jpg"},
          {"op", "invert", dir / "in.jpg", dir / "out.jpg"},
          {"filter", "Inkwell", "-o", dir / "sub", dir / "in.jpg", dir / "other.png"}}) {
        // Only the batch command has "-o" at position 2. Its first output, sub/in.jpg, is made
        // read-only before the run.
        if (command[2] == "-o") {
            test::WriteText(dir / "sub/in.jpg", "kept as it is");
            fs::permissions(dir / "sub/in.jpg", fs::perms::owner_read);
        }
        const auto r = Ornell(command);
        // Exit code 1 marks a failure at run time, not a usage error.
        EXPECT_EQ(r.exitCode, 1) << command[0] << ": " << r.err;
        EXPECT_NE(r.err.find("write-protected"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Contents(dir / "out.jpg"), "kept as it is");
    EXPECT_EQ(Mode(dir / "out.jpg"), 0440u);
    EXPECT_EQ(Contents(dir / "sub/in.jpg"), "kept as it is");
    // The refused output does not stop the batch, so other.png is still written into sub.
    EXPECT_TRUE(LoadPicture(dir / "sub/other.png")) << "the batch goes on past the refused one";
}

TEST_F(SafeOutput, AReplacedOutputKeepsItsMode) {
    for (const mode_t mode : {0600u, 0640u, 0755u}) {
        test::WriteText(dir / "out.png", "old");
        // chmod sets the exact mode, without being changed by the umask the way a newly created
        // file would be.
        ASSERT_EQ(chmod((dir / "out.png").c_str(), mode), 0);
        const auto r = Ornell({"op", "invert", dir / "in.jpg", dir / "out.png"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(LoadPicture(dir / "out.png"));
        // Replacing the file must keep its earlier mode, for 0600, 0640 and 0755 alike.
        EXPECT_EQ(Mode(dir / "out.png"), mode);
    }
}

TEST_F(SafeOutput, NoClobberSkipsOutputsThatExist) {
    test::WriteText(dir / "sub/in.jpg", "there before");
    const auto r = Ornell(
        {"filter", "Inkwell", "-n", "-v", "-o", dir / "sub", dir / "in.jpg", dir / "other.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Contents(dir / "sub/in.jpg"), "there before");
    EXPECT_TRUE(LoadPicture(dir / "sub/other.png"));
    EXPECT_NE(r.err.find("skipped " + (dir / "sub/in.jpg")), std::string::npos) << r.err;
    // With -v the summary counts every picture: one written and one skipped of two, none failed.
    EXPECT_NE(r.err.find("2 pictures, 0 failed, 1 skipped, "), std::string::npos) << r.err;

    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"op", "invert", "--no-clobber", dir / "in.jpg",
                                   dir / "sub/in.jpg"},
          {"collage", "joint", "vertical", "5", dir / "sub/in.jpg", dir / "other.png", "-n"}}) {
        // --no-clobber for op and -n for collage behave like -n for a filter batch: exit 0, and
        // the existing file is left as it was.
        EXPECT_EQ(Ornell(command).exitCode, 0) << command[0];
        EXPECT_EQ(Contents(dir / "sub/in.jpg"), "there before") << command[0];
    }
}

} // namespace
} // namespace ornell
