#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"

#include <span>
#include <string_view>

namespace ornell {

// The one-click filters. Names are matched exactly (letter case included); they are also the
// names of the gallery's preview files.

// The 105 names the dispatcher accepts, in catalogue order.
std::span<const std::string_view> FilterNames();
// The 103 names that get a gallery preview, in preview order ("Original Image" and
// "YellowBreezeFilter" have none).
std::span<const std::string_view> PreviewFilterNames();
bool IsFilterName(std::string_view name);

// The dispatcher: a copy of `picture` with the named filter applied and alpha dropped (a
// 24-bit picture). A name outside the catalogue returns the copy unchanged.
Bitmap32 ApplyFilterByName(const Bitmap32& picture, std::string_view name, FilterContext context);

} // namespace ornell
