/*
 * Blurs a picture in place: each pixel becomes the average of the four pixels amount away
 * diagonally, read from the bitmap being written, so rows above and earlier pixels of its own row
 * may already hold blurred values.
 */
#include "raster/SplitBlur.h"

#include "raster/Average4.h"

namespace ornell {

void SplitBlur(Bitmap32& bitmap, int amount) {
    if (amount <= 0 || bitmap.Empty()) return;
    const int w = bitmap.Width(), h = bitmap.Height();
    // Offsets reaching past the picture (including ones too large to add) fall back to 0.
    auto reach = [&](int v, int size, int sign) {
        const long long moved = static_cast<long long>(v) + static_cast<long long>(sign) * amount;
        return moved < 0 || moved >= size ? v : static_cast<int>(moved);
    };
    for (int y = 0; y < h; ++y) {
        // When an offset falls back, up or down is row y itself, whose columns left of x are
        // already rewritten.
        const Color32* up = bitmap.ScanLine(reach(y, h, -1));
        const Color32* down = bitmap.ScanLine(reach(y, h, 1));
        Color32* row = bitmap.ScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int left = reach(x, w, -1), right = reach(x, w, 1);
            row[x] = Average4(up[left], down[left], up[right], down[right]);
        }
    }
}

} // namespace ornell
