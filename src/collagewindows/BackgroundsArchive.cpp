/*
 * Makes sure the background pictures exist in the data folder, unpacking them from an archive
 * found in the first place that holds a complete one. It tries the copy already in the data
 * folder, then the program's installed archive (saved into the data folder for next time), then a
 * download from the decoration server, which the user accepts in a dialog. ReadArchive applies the
 * same completeness check to every source: the file must be at least kBackgroundsArchiveBytes
 * long.
 */
#include "collagewindows/BackgroundsArchive.h"

#include "collage/PictureFiles.h"
#include "collagewindows/BuiltinContent.h"
#include "common/Files.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "dialogs/DownloadDialog.h"
#include "shell/DecorationPack.h"
#include "shell/PackDownload.h"

#include <exception>
#include <filesystem>
#include <optional>

namespace ornell {

namespace {

constexpr const char* kFolder = "Backgrounds";
constexpr const char* kArchiveName = "Backgrounds.zip";
// Smaller members are folder entries or stubs, not pictures.
constexpr std::uint64_t kMinimumPictureBytes = 1024;

// The archive's bytes when the file is complete, else nothing.
std::optional<Bytes> ReadArchive(const std::string& path) {
    // A shorter file counts as incomplete, so it is ignored and another source is tried; reading
    // is capped at kMaxPackBytes.
    if (path.empty() || !IsExistingFile(path) || FileSize(path) < kBackgroundsArchiveBytes)
        return std::nullopt;
    return ReadFileBytes(path, static_cast<std::uint64_t>(kMaxPackBytes));
}

// The program's own archive, copied into the data folder for next time.
std::optional<Bytes> CopyInstalledArchive(const std::string& installed, const std::string& target) {
    std::optional<Bytes> archive = ReadArchive(installed);
    if (!archive) return std::nullopt;
    try {
        WriteFileAtomically(target, *archive);
    } catch (const std::exception& error) {
        // The pictures can still be unpacked from the copy in memory.
        LogLine(std::string("backgrounds: ") + error.what());
    }
    return archive;
}

// Asks, then fetches the archive from the decoration server into `target`.
std::optional<Bytes> DownloadArchive(const std::string& target, QWidget* parent) {
    const QUrl server = decorationServer();
    if (server.isEmpty()) {
        LogLine("backgrounds: no server to fetch the archive from");
        return std::nullopt;
    }
    DownloadDialog dialog(server.resolved(QUrl(QString::fromLatin1(kArchiveName))),
                          QString::fromStdString(target), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The downloaded file passes the same size check, since an accepted dialog alone does not show
    // the archive is complete.
    return ReadArchive(target);
}

} // namespace

std::string InstalledBackgroundsArchive() {
    const std::string folder = ExecutableFolder();
    // Looks beside the executable first, then at the build-tree path; an empty result means
    // neither file exists, and ReadArchive rejects it.
    const std::string installed =
        folder.empty() ? std::string() : folder + ORNELL_BACKGROUNDS_FROM_BIN + "/" + kArchiveName;
    if (!installed.empty() && IsExistingFile(installed)) return installed;
    const std::string built = ORNELL_BACKGROUNDS_BUILT;
    return IsExistingFile(built) ? built : std::string();
}

bool PrepareBackgrounds(const std::string& dataFolder, QWidget* parent,
                        const std::string& installedArchive) {
    // Content already unpacked means no archive is read at all.
    if (IsContentPresent(dataFolder, kFolder)) return true;
    const std::string target = dataFolder + kArchiveName;
    std::error_code error;
    // A failure here is not checked; it surfaces when the archive is written or unpacked.
    std::filesystem::create_directories(dataFolder, error);
    std::optional<Bytes> archive = ReadArchive(target);
    if (!archive) archive = CopyInstalledArchive(installedArchive, target);
    if (!archive) archive = DownloadArchive(target, parent);
    if (!archive) return false;
    // Members smaller than kMinimumPictureBytes are passed as the limit below which entries are
    // not treated as pictures.
    return UnpackContent(dataFolder, kFolder, *archive, kMinimumPictureBytes);
}

bool PrepareBackgrounds(const std::string& dataFolder, QWidget* parent) {
    // Looks up the installed archive on each call, so the search happens only when the content is
    // missing or not.
    return PrepareBackgrounds(dataFolder, parent, InstalledBackgroundsArchive());
}

} // namespace ornell
