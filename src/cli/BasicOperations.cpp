/*
 * Registers the copy operation, which takes no arguments and returns the picture as read, so only
 * the writing format changes.
 */
#include "cli/Operations.h"

namespace ornell::cli {

void AddBasicOperations(OperationTable& table) {
    table.push_back({"copy", "", "the picture unchanged, converted by the output's extension", 0, 0,
                     [](Bitmap32 picture, const auto&, auto&) { return picture; }});
}

} // namespace ornell::cli
