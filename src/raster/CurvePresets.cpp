/*
 * Applies a named curves preset to a picture, taking it from an archive embedded as a resource or
 * else from a file in a fallback folder. The short form derives that folder from the executable's
 * location. The full form checks the name, loads the preset into a CurvesTool, rebuilds its
 * three-channel table and maps the picture's red, green and blue through it in place. The listing
 * helpers read the same archive under the same folder prefix.
 */
#include "raster/CurvePresets.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "raster/CurvesTool.h"
#include "raster/LookupTable.h"
#include "raster/Resources.h"
#include "raster/ToneTable.h"
#include "raster/ZipArchive.h"

#include <filesystem>

namespace ornell {

namespace {

constexpr std::string_view kArchive = "ZEP_ADJUSTMENTS";
constexpr std::string_view kFolder = "Adjustments/";

// A name that stays inside the folder it is looked up in.
bool PlainFileName(std::string_view name) {
    // Rejects empty names, "." and "..", either path separator and embedded NULs, so
    // fallbackFolder + name stays one entry of that folder.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

} // namespace

bool ApplyCurvePreset(Bitmap32& picture, std::string_view fileName, std::string* error) {
    const std::string executableFolder = ExecutableFolder();
    return ApplyCurvePreset(picture, fileName,
                            executableFolder.empty() ? "" : executableFolder + std::string(kFolder),
                            error);
}

bool ApplyCurvePreset(Bitmap32& picture, std::string_view fileName,
                      const std::string& fallbackFolder, std::string* error) {
    const std::string name(fileName);
    if (!PlainFileName(name)) return Fail(error, "'" + name + "' is not a curve preset name");
    // The tool reads the picture through the table pixel by pixel, so it needs no copy of
    // its own here: the table is applied in place.
    CurvesTool tool{Bitmap32()};
    tool.BuildTable(3);
    tool.Reset();
    bool loaded;
    // The archive wins: a file of the same name in the fallback folder is then never read.
    if (const auto stream = BuiltInCurvePreset(name)) {
        loaded = tool.LoadFromStream(*stream);
    } else {
        const std::string path = fallbackFolder + name;
        std::error_code missing;
        // This overload of is_regular_file does not throw; any filesystem error counts as a
        // missing preset.
        if (fallbackFolder.empty() || !std::filesystem::is_regular_file(path, missing))
            return Fail(error, "no curve preset '" + name + "'");
        loaded = tool.LoadFromFile(path);
    }
    // The picture is untouched until the load succeeds.
    if (!loaded) return Fail(error, tool.ErrorText());
    tool.BuildTable(3);
    ApplyLookupTable(picture, picture, RGBTableOf(tool.Table()), kRGBChannels);
    return true;
}

std::optional<Bytes> BuiltInCurvePreset(std::string_view fileName) {
    Bytes stream;
    if (!ExtractResourceFile(kArchive, "bin", std::string(kFolder) + std::string(fileName), stream))
        return std::nullopt;
    return stream;
}

std::vector<std::string> BuiltInCurvePresets() {
    std::vector<std::string> names;
    const auto archive = FindResource(kArchive, "bin");
    if (!archive) return names;
    for (const std::string& member : ListZipMembers(*archive))
        if (member.size() > kFolder.size() && member.starts_with(kFolder))
            names.push_back(member.substr(kFolder.size()));
    return names;
}

} // namespace ornell
