#include "filters/FilterSteps.h"
#include "filters/Recipe.h"

namespace ornell {

namespace {

using namespace filters;

} // namespace

std::span<const TRecipe> CurvePresetRecipes() {
    return {};
}

} // namespace ornell
