/*
 * Checks how content archives are unpacked into the data folder. It covers which member names are
 * accepted, and shows that hostile names and planted symlinks never lead a write outside the
 * folder. It also checks that small members and files already on disk are skipped, and that
 * built-in content is unpacked only while its folder is not yet present. Archives come from
 * CraftedZip, and results are judged by listing every file left below a temporary folder.
 */
#include "CraftedZip.h"
#include "TempDir.h"

#include "collagewindows/BuiltinContent.h"
#include "collagewindows/FolderWriting.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell {
namespace {

namespace fs = std::filesystem;

// Forty bytes, so members holding it pass the minimum size of 32 that the tests give
// UnpackContent, while the four-byte "tiny" member falls below it.
const std::string kPattern(40, 'p');

// Lists the paths of every non-directory and every symlink, relative to folder and sorted. The
// iterator does not follow directory symlinks by default, so a link to a folder appears as one
// entry and nothing behind it is listed.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_symlink() || !entry.is_directory())
            files.push_back(entry.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// Names with a space, or with a single segment, pass. Refused are empty names, absolute paths,
// parent or current steps anywhere, doubled separators, backslashes, and drive prefixes with or
// without a slash.
TEST(FolderWriting, OnlyPlainRelativeNamesAreAccepted) {
    for (const char* name : {"Patterns/Pattern0001.ppdf", "a", "Frames/Frame1 Top.png"})
        EXPECT_TRUE(IsPlainRelativeName(name)) << name;
    for (const char* name : {"", "/etc/passwd", "../x", "Patterns/../../x", "Patterns/./x",
                             "Patterns//x", "Patterns\\..\\x", "C:/x", "C:x", "Patterns/x/.."})
        EXPECT_FALSE(IsPlainRelativeName(name)) << name;
}

// A downloaded archive whose members try every way out of the data folder: parent steps,
// an absolute path, backslashes, a drive, and a link planted inside the folder.
TEST(FolderWriting, AHostileArchiveWritesNothingOutsideTheDataFolder) {
    test::TempDir temp;
    const std::string data = temp / "data/", outside = temp / "outside/";
    fs::create_directories(data + "Patterns");
    fs::create_directories(outside);
    // The planted link points from inside the data folder to outside, so a member written through
    // it would escape.
    fs::create_directory_symlink(outside, data + "Patterns/link");
    const Bytes zip = test::CraftedZip({
        {"Patterns/", ""},
        {"Patterns/Good.ppdf", kPattern},
        {"Patterns/../../outside/parent.ppdf", kPattern},
        {outside + "Patterns-absolute.ppdf", kPattern},
        {"Patterns\\..\\..\\outside\\backslash.ppdf", kPattern},
        {"C:/Patterns/drive.ppdf", kPattern},
        {"Patterns/link/through-link.ppdf", kPattern},
        {"Patterns/Second.ppdf", kPattern},
    });

    // Returns false because some members were refused, yet Good.ppdf and Second.ppdf are still
    // written, so a refused member does not stop the ones after it.
    EXPECT_FALSE(UnpackContent(data, "Patterns", zip, 32));

    EXPECT_TRUE(FilesBelow(outside).empty());
    // Only the two good members and the planted link remain anywhere below the temporary folder;
    // the link shows as one entry because it is not followed.
    EXPECT_EQ(FilesBelow(temp.Path()),
              (std::vector<std::string>{"data/Patterns/Good.ppdf", "data/Patterns/Second.ppdf",
                                        "data/Patterns/link"}));
}

TEST(FolderWriting, ALinkInPlaceOfTheFileIsLeftAloneAndNotFollowed) {
    test::TempDir temp;
    const std::string data = temp / "data/";
    fs::create_directories(data + "Patterns");
    test::WriteText(temp / "victim.txt", "keep");
    fs::create_symlink(temp / "victim.txt", data + "Patterns/One.ppdf");

    // A symlink stands where the file would go; the write reports AlreadyThere and the four bytes
    // of victim.txt stay, so the link is neither replaced nor written through.
    EXPECT_EQ(WriteInsideFolder(data, "Patterns/One.ppdf", Bytes(40, 1)),
              FolderWrite::AlreadyThere);

    EXPECT_EQ(fs::file_size(temp / "victim.txt"), 4u);
}

TEST(ContentFolders, SmallMembersAndExistingFilesAreSkipped) {
    test::TempDir temp;
    fs::create_directories(temp / "Frames");
    test::WriteText(temp / "Frames/Kept.png", "mine");
    const Bytes zip = test::CraftedZip({{"Frames/", ""},
                                        {"Frames/Kept.png", kPattern},
                                        {"Frames/Stub.png", "tiny"},
                                        {"Other/Elsewhere.png", kPattern},
                                        {"Frames/Taken.png", kPattern}});

    // Returns true although three members are skipped: Kept.png exists and keeps its four bytes,
    // Stub.png is four bytes against the minimum of 32, and Other/Elsewhere.png lies outside the
    // Frames folder.
    EXPECT_TRUE(UnpackContent(temp.Path(), "Frames", zip, 32));

    EXPECT_EQ(FilesBelow(temp.Path()),
              (std::vector<std::string>{"Frames/Kept.png", "Frames/Taken.png"}));
    EXPECT_EQ(fs::file_size(temp / "Frames/Kept.png"), 4u);
}

TEST(ContentFolders, TheBuiltInPatternsAreUnpackedOnceAndThenPresent) {
    test::TempDir temp;
    EXPECT_FALSE(IsContentPresent(temp.Path(), "Patterns"));

    // The first call finds no folder and unpacks the built-in archive named ZEP_Patterns, which
    // gives 96 files.
    EXPECT_TRUE(PrepareBuiltinContent(temp.Path(), "Patterns", "ZEP_Patterns"));

    EXPECT_EQ(FilesBelow(temp / "Patterns").size(), 96u);
    EXPECT_TRUE(IsContentPresent(temp.Path(), "Patterns"));
    // Removing one file does not make the folder count as absent, so the next call unpacks nothing
    // and the file stays missing.
    fs::remove(temp / "Patterns/Pattern0001.ppdf");
    EXPECT_TRUE(PrepareBuiltinContent(temp.Path(), "Patterns", "ZEP_Patterns"));
    EXPECT_FALSE(fs::exists(temp / "Patterns/Pattern0001.ppdf"))
        << "a present folder is not unpacked again";
}

} // namespace
} // namespace ornell
