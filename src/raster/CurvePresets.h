#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ornell {

// The built-in curve presets: curves files in the archive resource ZEP_ADJUSTMENTS (type
// "bin") under "Adjustments/", applied by file name ("Argenta1.gcv").

// The preset `fileName` applied to `picture` with channels red, green and blue: from the
// built-in archive, else from the file of that name in `fallbackFolder` (by default the
// "Adjustments" folder beside the executable; an empty folder means none). When neither has it,
// when it cannot be loaded, or when the name is not a plain file name, the picture is left
// unchanged, the answer is false and `error` (when given) says why.
bool ApplyCurvePreset(Bitmap32& picture, std::string_view fileName, std::string* error = nullptr);
bool ApplyCurvePreset(Bitmap32& picture, std::string_view fileName,
                      const std::string& fallbackFolder, std::string* error = nullptr);

// The file names of the built-in presets, in archive order.
std::vector<std::string> BuiltInCurvePresets();
// The curves file of the built-in preset `fileName`, or nothing when the archive has none.
std::optional<Bytes> BuiltInCurvePreset(std::string_view fileName);

} // namespace ornell
