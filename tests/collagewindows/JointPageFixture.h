#pragma once

#include "TempDir.h"

#include "collagewindows/ImageJointPage.h"
#include "raster/ImageIO.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace ornell::test {

// The joint page alone, shown at half size, with three one-colour pictures to join: two
// landscapes and a portrait, so that sizes and order can be read off the joined picture.
class JointPageFixture : public testing::Test {
protected:
    static constexpr Color32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

    JointPageFixture() {
        std::filesystem::create_directories(temp / "data");
        SavePNG(red, Bitmap32(120, 80, kRed));
        SavePNG(green, Bitmap32(120, 80, kGreen));
        SavePNG(blue, Bitmap32(120, 180, kBlue));
        page.resize(600, 500);
        page.setZoom(0.5);
        page.show();
    }

    void addThree() { page.addImages({red, green, blue}); }

    TempDir temp;
    const std::string red = temp / "red.png", green = temp / "green.png", blue = temp / "blue.png";
    ImageJointPage page{temp / "data/"};
};

} // namespace ornell::test
