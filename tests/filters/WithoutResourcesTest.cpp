#include "filters/FilterCatalogue.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

Bitmap32 Apply(const Bitmap32& picture, std::string_view name) {
    Random random(1);
    return ApplyFilterByName(picture, name, {random, false});
}

TEST(WithoutResources, StepsThatNeedThemAreSkipped) {
    Bitmap32 photo = test::MakePhotoLike(30, 20);
    // A preset that cannot be found changes nothing; no sunshine texture, no change at all.
    for (const std::string_view name : {"Broken Camera", "ContrastFilter1", "Sunshine Beach"})
        EXPECT_EQ(Apply(photo, name), photo) << name;
    // The rainbow goes on without its texture, and kelvin without its mask.
    EXPECT_NE(Apply(photo, "Rainbow"), photo);
    const Bitmap32 kelvin = Apply(Bitmap32(30, 20, 0xFF000000), "kelvin");
    EXPECT_EQ(kelvin.Pixel(0, 0), Rgba(127, 76, 0)) << "no mask over the corner";
}

} // namespace
} // namespace ornell
