/*
 * Keeps one process-wide copy of the per-user settings block and reads its unique id.
 * loadSettings() reads the file into a local block before taking gSettingsMutex, so file access
 * never holds the lock, then copies the block in under the lock that uniqueId() also takes. When
 * the file is missing or the wrong size, a fresh id is made from the language id, version code and
 * a new GUID. Because nothing writes the file, each such load yields a different id.
 */
#include "shell/Settings.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "common/Log.h"
#include "shell/LocaleIds.h"

#include <QCryptographicHash>
#include <QUuid>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace ornell {

namespace {

// The block is shared by the interface thread and the usage-report thread, which reloads
// it; the lock keeps a reader from seeing half a reload.
std::mutex gSettingsMutex;
SettingsBlock gSettings{};

void writeUniqueId(SettingsBlock& block, const std::string& id) {
    // Copies exactly kUniqueIdLength bytes, so `id` must be at least 32 characters; an MD5 digest
    // in hex is exactly 32.
    std::memcpy(block.data() + kUniqueIdOffset, id.data(), kUniqueIdLength);
    block[kUniqueIdOffset + kUniqueIdLength] = 0;
}

} // namespace

std::string makeUniqueId(std::uint16_t langId, int versionCode, std::string_view guid) {
    // The parts are joined with no separator. For example, language id 9 and version code 12 give
    // "912{...}".
    const std::string text =
        std::to_string(langId) + std::to_string(versionCode) + std::string(guid);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}

std::string newGuidText() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

bool loadSettingsFrom(const std::string& path, SettingsBlock& block) {
    // Zeroing first means the fresh-id path starts from an all-zero block.
    block.fill(0);
    std::error_code error;
    // A missing file, or a failing exists() check, skips the log and goes straight to a fresh id.
    if (std::filesystem::exists(path, error)) {
        // Asking for one byte more than the block lets a longer file fail the exact-size test.
        const auto stored = ReadFileBytes(path, kSettingsBlockSize + 1);
        if (stored && stored->size() == kSettingsBlockSize) {
            std::memcpy(block.data(), stored->data(), kSettingsBlockSize);
            return true;
        }
        const std::int64_t size = FileSize(path);
        LogLine("Get Param:" + path +
                (size >= 0 ? " holds " + std::to_string(size) + " bytes, not 2000"
                           : " cannot be read"));
    }
    writeUniqueId(block, makeUniqueId(systemDefaultLangId(), kWindowsVersionCode, newGuidText()));
    return false;
}

std::string uniqueIdOf(const SettingsBlock& block) {
    const auto* begin = reinterpret_cast<const char*>(block.data() + kUniqueIdOffset);
    // strnlen stops at 32, so a block without a terminating 0 still yields at most 32 characters.
    return std::string(begin, strnlen(begin, kUniqueIdLength));
}

std::string settingsFilePath() {
    const std::string folder = UserConfigFolder();
    // An unknown config folder gives an empty path, which loadSettingsFrom treats as a missing
    // file.
    return folder.empty() ? std::string() : folder + "Information";
}

bool loadSettings() {
    SettingsBlock block;
    const bool read = loadSettingsFrom(settingsFilePath(), block);
    std::lock_guard lock(gSettingsMutex);
    gSettings = block;
    return read;
}

std::string uniqueId() {
    std::lock_guard lock(gSettingsMutex);
    return uniqueIdOf(gSettings);
}

} // namespace ornell
