/*
 * Checks the PhotoJoin switch rules. A switch is one leading '-', '/' or '\\' followed by the name
 * in any letter case. hasPhotoJoinSwitch looks only at entries after the program's own path,
 * within the count it is given.
 */
#include "app/ProgramMode.h"

#include <gtest/gtest.h>
#include <utility>

namespace ornell {
namespace {

TEST(ProgramMode, PhotoJoinSwitch) {
    const std::pair<const char*, bool> cases[] = {
        {"-PhotoJoin", true},   {"/PhotoJoin", true}, {"\\PhotoJoin", true}, {"-photojoin", true},
        {"-PHOTOJOIN", true},   {"/pHoToJoIn", true}, {"PhotoJoin", false},  {"--PhotoJoin", false},
        {"-PhotoJoin2", false}, {"-Photo", false},    {"+PhotoJoin", false}, {"", false},
    };
    for (const auto& [parameter, expected] : cases)
        EXPECT_EQ(isPhotoJoinSwitch(parameter), expected) << parameter;

    const char* withSwitch[] = {"/usr/bin/ornell-photo", "picture.jpg", "/photojoin"};
    const char* ownPathOnly[] = {"/PhotoJoin"};
    EXPECT_TRUE(hasPhotoJoinSwitch(3, withSwitch));
    // With a count of 2 the third entry is out of range, so the switch there is not seen.
    EXPECT_FALSE(hasPhotoJoinSwitch(2, withSwitch));
    EXPECT_FALSE(hasPhotoJoinSwitch(1, ownPathOnly)) << "the program's own path is no switch";
}

} // namespace
} // namespace ornell
