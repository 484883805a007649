#pragma once

#include <QString>
#include <vector>

namespace ornell {

// The outlines shipped with the program, as path text (see PathData.h).

enum class Bubble { Round, Rectangle, Cloud, Star };

// The bubble's path text; empty when its resource is missing.
QString bubbleOutline(Bubble bubble);

// Every non-empty line of every symbol set, set after set, in the archive's order.
std::vector<QString> symbolOutlines();

} // namespace ornell
