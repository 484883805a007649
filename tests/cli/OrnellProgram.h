#pragma once

#include "raster/ImageIO.h"

#include "RunProgram.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ornell::test {

// The `ornell` program under test, run with these words.
inline ProgramResult Ornell(const std::vector<std::string>& args) {
    return RunProgram(ORNELL_CLI, args);
}

// The picture a run wrote; an empty picture, and a failed expectation, when there is none.
inline Bitmap32 ReadOutput(const std::string& path) {
    auto picture = LoadPicture(path);
    EXPECT_TRUE(picture) << path;
    return picture ? std::move(*picture) : Bitmap32();
}

} // namespace ornell::test
