#pragma once

#include <string>

namespace art {

// Each reads its description file and writes the pictures; throws std::runtime_error naming
// the description line on any mistake.
void MakeFrames(const std::string& description, const std::string& frameFolder,
                const std::string& iconFolder);
void MakeTextures(const std::string& description, const std::string& folder);
void MakeBackgrounds(const std::string& description, const std::string& folder);
void MakePatterns(const std::string& description, const std::string& folder);
// The colour picker's spectrum: hues from left to right, white at the top through the pure
// hue in the middle to black at the bottom.
void MakeColourPicker(int width, int height, const std::string& path);

} // namespace art
