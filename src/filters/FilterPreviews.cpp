/*
 * Writes and finds the gallery's preview files. The sample picture is decoded from the built-in
 * "ZEP_FILTER" BMP resource. Generation runs that one sample through `ApplyFilterByName` once per
 * name in `PreviewFilterNames` and saves each result as "<folder>/<name>.png".
 */
#include "filters/FilterPreviews.h"

#include "common/Files.h"
#include "common/Log.h"
#include "filters/FilterCatalogue.h"
#include "raster/ImageIO.h"
#include "raster/Resources.h"

namespace ornell {

std::vector<std::string> ListFilterPreviews(const std::string& folder) {
    std::vector<std::string> found;
    FindFiles(folder, "*.png", found);
    return found;
}

std::optional<Bitmap32> LoadFilterPreviewSample() {
    const auto bytes = FindResource("ZEP_FILTER", "bmp");
    // Decodes only when the resource was found. Both a missing resource and bytes that fail to
    // decode lead to the same logged `nullopt`.
    auto sample = bytes ? DecodeBMP(*bytes) : std::nullopt;
    if (!sample) LogLine("LoadFilterPreviewSample: the sample picture ZEP_FILTER cannot be loaded");
    return sample;
}

int GenerateFilterPreviews(const std::string& folder, Random& random) {
    const auto sample = LoadFilterPreviewSample();
    if (!sample) return 0;
    std::string prefix = folder;
    // Adds a separator only when one is missing; an empty folder name leaves paths relative to the
    // working directory.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    int written = 0;
    for (const std::string_view name : PreviewFilterNames()) {
        try {
            // Every preview starts from the same unchanged sample, because the dispatcher copies
            // it. All previews draw from the one `random`, so the bands of each filter depend on
            // the draws made before it.
            const Bitmap32 preview = ApplyFilterByName(*sample, name, {random});
            SavePNG(prefix + std::string(name) + ".png", preview);
        } catch (const std::exception& e) {
            LogLine("GenerateFilterPreviews: " + std::string(name) + ": " + e.what());
            // The first failure ends the run, so `written` counts only the previews before it, in
            // preview order.
            break;
        }
        ++written;
    }
    return written;
}

} // namespace ornell
