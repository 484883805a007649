#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"
#include "raster/PerColour.h"

#include <span>
#include <string_view>

namespace ornell {

// One catalogue name with its recipe, the dispatcher's fixed arguments bound in. A recipe
// changes the picture P in place.
struct Recipe {
    std::string_view name;
    void (*run)(Bitmap32& P, FilterContext& context);
};

// The table entry of a recipe that needs nothing but the picture.
template <void (*Recipe)(Bitmap32&)> void Run(Bitmap32& P, FilterContext&) {
    Recipe(P);
}

// The table entry of a recipe whose steps give each pixel a value that depends on its own
// value alone (layers made from P itself included): it runs once per distinct colour.
template <void (*Recipe)(Bitmap32&)> void RunPerColour(Bitmap32& P, FilterContext&) {
    ApplyPerColour(P, Recipe);
}

// Each family of recipes lists its own.
std::span<const Recipe> CurvePresetRecipes();
std::span<const Recipe> ToneRecipes();
std::span<const Recipe> GradientLayerRecipes();
std::span<const Recipe> TextureRecipes();
std::span<const Recipe> SkyRecipes();

} // namespace ornell
