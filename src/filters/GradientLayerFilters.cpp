#include "filters/FilterSteps.h"
#include "filters/Recipe.h"

namespace ornell {

namespace {

using namespace filters;

} // namespace

std::span<const TRecipe> GradientLayerRecipes() {
    return {};
}

} // namespace ornell
