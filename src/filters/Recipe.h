#pragma once

#include "filters/FilterContext.h"
#include "raster/Bitmap32.h"
#include "raster/PerColour.h"

#include <span>
#include <string_view>

namespace ornell {

// One catalogue name with its recipe, the dispatcher's fixed arguments bound in. A recipe
// changes the picture P in place.
struct TRecipe {
    std::string_view name;
    void (*run)(TBitmap32& P, TFilterContext& context);
};

// The table entry of a recipe that needs nothing but the picture.
template <void (*Recipe)(TBitmap32&)> void Run(TBitmap32& P, TFilterContext&) {
    Recipe(P);
}

// The table entry of a recipe whose steps give each pixel a value that depends on its own
// value alone (layers made from P itself included): it runs once per distinct colour.
template <void (*Recipe)(TBitmap32&)> void RunPerColour(TBitmap32& P, TFilterContext&) {
    ApplyPerColour(P, Recipe);
}

// Each family of recipes lists its own.
std::span<const TRecipe> CurvePresetRecipes();
std::span<const TRecipe> ToneRecipes();
std::span<const TRecipe> GradientLayerRecipes();
std::span<const TRecipe> TextureRecipes();
std::span<const TRecipe> SkyRecipes();

} // namespace ornell
