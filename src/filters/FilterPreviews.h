#pragma once

#include "filters/FilterContext.h"

#include <string>
#include <vector>

namespace ornell {

// The gallery's previews: one PNG file per preview name, "<name>.png", in a folder of the
// per-user data folder whose name carries the catalogue's version. Caches written before
// held BMP data under the same names; the gallery's reader recognises the format by
// content, so both kinds show.

// The preview folder, created when missing ("" when it cannot be).
std::string FilterPreviewFolder();

// Every *.png below `folder` (its own files first, then its subfolders).
std::vector<std::string> ListFilterPreviews(const std::string& folder);

// Writes the previews of the built-in sample into `folder`, in preview order; stops at the
// first one that cannot be made or written. Gives how many were written.
int GenerateFilterPreviews(const std::string& folder, Random& random);

// The gallery's listing: the previews in `folder`, made first when the folder holds none.
std::vector<std::string> PrepareFilterPreviews(const std::string& folder, Random& random);

} // namespace ornell
