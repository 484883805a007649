/*
 * Reads and writes the editor's lasting choices in the user settings under the editor/ keys, with
 * nothing cached, so each setter shows in the next getter. The JPEG quality is clamped to 1..100
 * on both write and read, and the recent-files list is kept newest first, without duplicates, and
 * cut to kRecentFileCount.
 */
#include "editor/EditorSettings.h"

#include "dialogs/PicResizeModel.h"
#include "rasterqt/PictureFormats.h"
#include "shell/UserSettings.h"

#include <QFileInfo>
#include <algorithm>

namespace ornell {
namespace {

constexpr const char* kFullSizeKey = "editor/alwaysKeepFullSize";
constexpr const char* kJpegQualityKey = "editor/jpegQuality";
constexpr const char* kRecentFilesKey = "editor/recentFiles";

} // namespace

bool alwaysKeepFullSize() {
    return userSettings()->value(kFullSizeKey, false).toBool();
}

void setAlwaysKeepFullSize(bool on) {
    userSettings()->setValue(kFullSizeKey, on);
}

int editorWorkingLimit() {
    return alwaysKeepFullSize() ? kFullSizeLimit : kWorkingLimit;
}

int jpegSaveQuality() {
    bool valid = false;
    const int quality = userSettings()->value(kJpegQualityKey).toInt(&valid);
    // A stored value that is not a number gives kDefaultPictureQuality; a stored 150 reads back as
    // 100.
    return valid ? std::clamp(quality, 1, 100) : kDefaultPictureQuality;
}

void setJpegSaveQuality(int quality) {
    userSettings()->setValue(kJpegQualityKey, std::clamp(quality, 1, 100));
}

QStringList recentFiles() {
    QStringList files;
    for (const QString& path : userSettings()->value(kRecentFilesKey).toStringList())
        if (QFileInfo(path).isFile() && files.size() < kRecentFileCount) files.append(path);
    return files;
}

void addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Removing the earlier entry first moves it instead of duplicating it: [a, b, c] with b added
    // becomes [b, a, c].
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFileCount) files.removeLast();
    userSettings()->setValue(kRecentFilesKey, files);
}

} // namespace ornell
