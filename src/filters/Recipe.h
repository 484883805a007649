#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"
#include "raster/PerColour.h"

#include <span>
#include <string_view>

namespace ornell {

// A recipe as the dispatcher runs it: it changes the picture P in place.
using RecipeRun = void (*)(Bitmap32& P, FilterContext& context);

// One row of the filter table: a catalogue name, its recipe with the fixed arguments bound
// in, and its place in the gallery.
struct FilterEntry {
    std::string_view name;
    RecipeRun run; // null: the picture stays as it is
    int preview;   // position among the gallery's previews, from 1; 0: no preview
};

// The filter table, in catalogue order: the one place where a filter is registered.
std::span<const FilterEntry> FilterTable();

// The run of a recipe that needs nothing but the picture.
template <void (*Recipe)(Bitmap32&)> void Run(Bitmap32& P, FilterContext&) {
    Recipe(P);
}

// The run of a recipe whose steps give each pixel a value that depends on its own value
// alone (layers made from P itself included): it runs once per distinct colour.
template <void (*Recipe)(Bitmap32&)> void RunPerColour(Bitmap32& P, FilterContext&) {
    ApplyPerColour(P, Recipe);
}

} // namespace ornell
