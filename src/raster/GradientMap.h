#pragma once

#include "raster/Bitmap32.h"

#include <span>

namespace ornell {

// Maps each pixel's grey level (R + G + B) div 3 to a colour of a gradient's 256-entry colour
// table. Works from its own copy of the picture.
class GradientMap {
public:
    explicit GradientMap(const Bitmap32& picture);

    // Each pixel of `target` keeps its alpha and takes red, green, blue of table[g] (of
    // table[255 − g] when reversed), g from the copy. Nothing happens unless the table has 256
    // entries and the target is not empty and has the copy's size.
    void Map(Bitmap32& target, std::span<const Color32> table, bool reversed) const;

private:
    Bitmap32 m_picture;
};

} // namespace ornell
