/*
 * Recolours a target from the grey levels of a stored copy of a picture by looking each level up
 * in a 256-entry table. Rows run in parallel because each band writes only its own output rows.
 */
#include "raster/GradientMap.h"

#include "raster/Parallel.h"

namespace ornell {

GradientMap::GradientMap(const Bitmap32& picture)
    : m_picture(picture) {}

void GradientMap::Map(Bitmap32& target, std::span<const Color32> table, bool reversed) const {
    if (table.size() != 256 || target.Empty() || target.Width() != m_picture.Width() ||
        target.Height() != m_picture.Height())
        return;
    ParallelRows(target.Height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const Color32* in = m_picture.ScanLine(y);
            Color32* out = target.ScanLine(y);
            for (int x = 0; x < target.Width(); ++x) {
                // Integer division keeps g in 0..255: (255 + 255 + 254) / 3 is 254.
                const int g =
                    (RedComponent(in[x]) + GreenComponent(in[x]) + BlueComponent(in[x])) / 3;
                const Color32 colour = table[reversed ? 255 - g : g];
                out[x] = (out[x] & 0xFF000000u) | (colour & 0x00FFFFFFu);
            }
        }
    });
}

} // namespace ornell
