/*
 * Chooses where the user's settings live: an INI file in the folder ORNELL_SETTINGS_DIR names, or
 * else the platform's usual place for the organization and application names.
 */
#include "shell/UserSettings.h"

#include <QDir>

namespace ornell {

std::unique_ptr<QSettings> userSettings() {
    const QString folder = qEnvironmentVariable("ORNELL_SETTINGS_DIR");
    if (!folder.isEmpty())
        return std::make_unique<QSettings>(QDir(folder).filePath("Ornell Photo.conf"),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>("Ornell", "Ornell Photo");
}

} // namespace ornell
