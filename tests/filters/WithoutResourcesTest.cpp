#include "filters/FilterCatalogue.h"

#include "PhotoLike.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

TBitmap32 Apply(const TBitmap32& picture, std::string_view name) {
    TRandom random(1);
    return ApplyFilterByName(picture, name, {random, false});
}

TEST(WithoutResources, StepsThatNeedThemAreSkipped) {
    TBitmap32 photo = test::MakePhotoLike(30, 20);
    // A preset that cannot be found changes nothing; no sunshine texture, no change at all.
    for (const std::string_view name : {"Broken Camera", "ContrastFilter1", "Sunshine Beach"})
        EXPECT_EQ(Apply(photo, name), photo) << name;
    // The rainbow goes on without its texture, and kelvin without its mask.
    EXPECT_NE(Apply(photo, "Rainbow"), photo);
    const TBitmap32 kelvin = Apply(TBitmap32(30, 20, 0xFF000000), "kelvin");
    EXPECT_EQ(kelvin.Pixel(0, 0), Color32(127, 76, 0)) << "no mask over the corner";
}

} // namespace
} // namespace ornell
