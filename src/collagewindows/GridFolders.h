#pragma once

#include <string>

namespace ornell {

class ImageGrid;

// Lists the pictures of dataFolder + folder in the grid. When that folder yields none, the
// members of the program's archive resource `resourceName` whose names contain `memberPart`
// are first unpacked into the data folder (those over 1,024 bytes, never replacing a file).
void AddContentFolder(ImageGrid& grid, const std::string& dataFolder, const std::string& folder,
                      const char* resourceName, const std::string& memberPart);

} // namespace ornell
