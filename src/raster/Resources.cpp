/*
 * Keeps one process-wide list of resource tables, guarded by a mutex: each ResourceBundle adds its
 * table when built and removes it when destroyed. Lookups scan the tables in the order they were
 * added and take the first entry whose name and type match without regard to case. The loaders
 * find the bytes first, then decode them or extract a zip member from them.
 */
#include "raster/Resources.h"

#include "common/Text.h"
#include "raster/ImageIO.h"
#include "raster/ZipArchive.h"

#include <algorithm>
#include <mutex>

namespace ornell {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::span<const ResourceEntry>> bundles;
};

// A function-local static is built on first use, so a bundle constructed during static
// initialisation still finds the registry.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

ResourceBundle::ResourceBundle(std::span<const ResourceEntry> entries)
    : m_entries(entries) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.bundles.push_back(entries);
}

ResourceBundle::~ResourceBundle() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Matches by start pointer, so every registered span starting at this table goes, including
    // one added by a second bundle over the same entries.
    std::erase_if(registry.bundles, [this](const auto& b) { return b.data() == m_entries.data(); });
}

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name,
                                                          std::string_view type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // With duplicate names, the bundle registered earliest wins.
    for (const auto& bundle : registry.bundles)
        for (const ResourceEntry& entry : bundle)
            if (SameTextIgnoringCase(entry.name, name) && SameTextIgnoringCase(entry.type, type))
                return std::span<const std::uint8_t>(entry.begin, entry.end);
    return std::nullopt;
}

std::vector<ResourceEntry> ListResources() {
    std::vector<ResourceEntry> all;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        for (const auto& bundle : registry.bundles)
            all.insert(all.end(), bundle.begin(), bundle.end());
    }
    // Sorts after the lock is released. Order is by type, then name, compared byte by byte and so
    // case-sensitively, unlike the lookup.
    std::sort(all.begin(), all.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
        return std::pair(std::string_view(a.type), std::string_view(a.name)) <
               std::pair(std::string_view(b.type), std::string_view(b.name));
    });
    return all;
}

std::optional<Bitmap32> LoadPNGResource(std::string_view name) {
    const auto bytes = FindResource(name, "png");
    return bytes ? DecodePNG(*bytes) : std::nullopt;
}

std::optional<Bitmap32> LoadJPEGResource(std::string_view name) {
    const auto bytes = FindResource(name, "jpg");
    return bytes ? DecodeJPEG(*bytes) : std::nullopt;
}

bool ExtractResourceFile(std::string_view name, std::string_view type, std::string_view fileName,
                         Bytes& stream) {
    const auto archive = FindResource(name, type);
    // When the resource is missing, the && skips extraction and `stream` is untouched.
    return archive && ExtractZipMember(*archive, fileName, stream);
}

} // namespace ornell
