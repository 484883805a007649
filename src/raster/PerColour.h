#pragma once

#include "raster/Bitmap32.h"

#include <functional>

namespace ornell {

// Runs `steps` on `picture` once per distinct colour instead of once per pixel. The steps
// must give every pixel a new value that depends on its own value alone (no neighbours,
// positions or statistics of the whole picture); then the result is the same as
// steps(picture). A photograph holds far fewer colours than pixels, so a chain of such steps
// costs two passes over the picture plus the steps on a small bitmap of its colours. A
// picture of mostly distinct colours, or whose pixels differ in alpha, takes the steps
// directly.
void ApplyPerColour(Bitmap32& picture, const std::function<void(Bitmap32&)>& steps);

} // namespace ornell
