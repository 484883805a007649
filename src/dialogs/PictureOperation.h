#pragma once

#include "raster/Bitmap32.h"

#include <functional>

namespace ornell {

// What a preview tool hands over to the editor: its settings of that moment, applied to a
// picture. The editor calls it on a worker thread: on a smaller copy of the picture for the
// preview, where `scale` (below 1) tells how much smaller so that radii and distances follow
// and the preview looks like the result, and on the whole picture with scale 1 when the
// tool is confirmed. It holds copies of the settings, never a reference to the dialog.
using PictureOperation = std::function<Bitmap32(const Bitmap32& picture, double scale)>;

} // namespace ornell
