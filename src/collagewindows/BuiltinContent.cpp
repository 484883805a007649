/*
 * Fills a content folder of the data folder from a zip archive held in memory, or from the
 * program's archive resource when the folder is not yet present. PrepareBuiltinContent checks for
 * the folder first, then finds the resource and hands it to UnpackContent. UnpackContent lists the
 * members and passes each one whose name contains the folder name to UnpackMember, which checks
 * the name, extracts the bytes and writes them through WriteInsideFolder. A failed member marks
 * the whole unpacking incomplete but does not stop the members after it.
 */
#include "collagewindows/BuiltinContent.h"

#include "collagewindows/FolderWriting.h"
#include "common/Files.h"
#include "common/Log.h"
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <filesystem>
#include <vector>

namespace ornell {

namespace {

// Built-in patterns and frames are small; anything this size or less is a stub.
constexpr std::uint64_t kMinimumBuiltinBytes = 32;

bool UnpackMember(const std::string& dataFolder, std::span<const std::uint8_t> archive,
                  const std::string& member, std::uint64_t minimumBytes) {
    if (!IsPlainRelativeName(member)) {
        LogLine("collage content: refused the archive member \"" + member + "\"");
        return false;
    }
    // A name ending in '/' is a folder entry with no data of its own, so it counts as done without
    // writing anything.
    if (member.back() == '/') return true;
    Bytes data;
    if (!ExtractZipMember(archive, member, data)) {
        LogLine("collage content: cannot unpack " + member);
        return false;
    }
    // Members of minimumBytes or less are skipped as stubs yet count as success; with 32, a
    // 32-byte member is skipped and a 33-byte one is written.
    if (data.size() <= minimumBytes) return true;
    switch (WriteInsideFolder(dataFolder, member, data)) {
    case FolderWrite::Written:
    case FolderWrite::AlreadyThere:
        return true;
    case FolderWrite::Refused:
        LogLine("collage content: refused the archive member \"" + member +
                "\": its path leaves the data folder");
        return false;
    case FolderWrite::Failed:
        // Failed leaves the switch and reaches the shared log line below.
        break;
    }
    LogLine("collage content: cannot write " + dataFolder + member);
    return false;
}

} // namespace

bool IsContentPresent(const std::string& dataFolder, const std::string& folderName) {
    std::vector<std::string> files;
    FindFiles(dataFolder + folderName, "*.*", files);
    // More than three: a folder holding exactly three files still counts as missing and is
    // unpacked again, and files already there then come back as AlreadyThere, which is not a
    // failure.
    return files.size() > 3;
}

bool UnpackContent(const std::string& dataFolder, const std::string& folderName,
                   std::span<const std::uint8_t> archive, std::uint64_t minimumBytes) {
    const std::vector<std::string> members = ListZipMembers(archive);
    if (members.empty()) {
        LogLine("collage content: the " + folderName + " archive cannot be read");
        return false;
    }
    std::error_code error;
    // The error is not checked here; any write that fails afterwards is reported per member.
    std::filesystem::create_directories(dataFolder, error);
    bool complete = true;
    // Index 0 is skipped as the archive's top folder. UnpackMember is called before `&& complete`
    // is tested, so one failure does not stop the later members.
    for (std::size_t i = 1; i < members.size(); ++i)
        if (members[i].find(folderName) != std::string::npos)
            complete = UnpackMember(dataFolder, archive, members[i], minimumBytes) && complete;
    return complete;
}

bool PrepareBuiltinContent(const std::string& dataFolder, const std::string& folderName,
                           const char* resourceName) {
    if (IsContentPresent(dataFolder, folderName)) return true;
    const auto archive = FindResource(resourceName, "bin");
    if (!archive) {
        LogLine(std::string("collage content: no resource ") + resourceName);
        return false;
    }
    return UnpackContent(dataFolder, folderName, *archive, kMinimumBuiltinBytes);
}

} // namespace ornell
