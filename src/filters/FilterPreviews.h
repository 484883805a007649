#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"

#include <optional>
#include <string>
#include <vector>

namespace ornell {

// The filter previews of the built-in sample as files: one PNG file per preview name,
// "<name>.png", in a folder. Caches written before held BMP data under the same names;
// readers recognise the format by content, so both kinds count.

// The built-in sample picture the previews show; none when it cannot be loaded (logged).
std::optional<Bitmap32> LoadFilterPreviewSample();

// Every *.png below `folder` (its own files first, then its subfolders).
std::vector<std::string> ListFilterPreviews(const std::string& folder);

// Writes the previews of the built-in sample into `folder`, in preview order; stops at the
// first one that cannot be made or written. Gives how many were written.
int GenerateFilterPreviews(const std::string& folder, Random& random);

} // namespace ornell
