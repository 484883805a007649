/*
 * Builds one 256-entry level table per colour axis from colour-balance values kept for three tone
 * ranges, and maps a stored picture through those tables into a target. Every SetValue rebuilds
 * all three tables, threading each level through shadows, midtones and highlights in turn, with
 * weights taken from shared transfer curves. Apply maps the channels directly or, with preserve
 * luminosity, keeps the balanced hue and saturation but the original lightness.
 */
#include "raster/ColorBalance.h"

#include "raster/HueSaturation.h"
#include "raster/PixelLoop.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

using Transfer = std::array<double, 256>;

// How strongly a value moves each level, per range: the add table for values above 0, the
// subtract table otherwise.
struct Transfers {
    std::array<Transfer, 3> add, subtract;
};

const Transfers& TransferTables() {
    static const Transfers tables = [] {
        Transfer curve{}, bell{}, shadowsSubtract{};
        for (int i = 0; i < 256; ++i) {
            curve[i] = 1.075 - 1.0 / (i / 16.0 + 1.0);
            const double t = (i - 127) / 127.0;
            bell[i] = 0.667 * (1.0 - t * t);
        }
        // Mirrored, so shadowsSubtract[0] = curve[255] ≈ 1.016 and shadowsSubtract[255] = curve[0]
        // = 0.075.
        for (int i = 0; i < 256; ++i) shadowsSubtract[255 - i] = curve[i];
        return Transfers{{bell, bell, curve}, {shadowsSubtract, bell, bell}};
    }();
    return tables;
}

} // namespace

ColorBalance::ColorBalance(const Bitmap32& picture)
    : m_picture(picture) {
    BuildTables();
}

void ColorBalance::SetRange(int range) {
    if (range >= Shadows && range <= Highlights) m_range = range;
}

void ColorBalance::SetValue(int axis, int value) {
    m_values[m_range][axis] = value;
    BuildTables();
}

void ColorBalance::BuildTables() {
    const Transfers& transfer = TransferTables();
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 256; ++i) {
            int r = i;
            for (int range = Shadows; range <= Highlights; ++range) {
                const int w = m_values[range][axis];
                const Transfer& table = w > 0 ? transfer.add[range] : transfer.subtract[range];
                // Each range reads its table at the level the previous range left, so the range
                // order matters, and the clamp keeps r a valid index. Example: midtones w = 10 at
                // level 127 adds RoundEven(10 × 0.667) = 7, giving 134.
                r = static_cast<int>(std::clamp(r + RoundEven(w * table[r]), 0.0, 255.0));
            }
            m_tables[axis][i] = static_cast<std::uint8_t>(r);
        }
}

void ColorBalance::Apply(Bitmap32& target) const {
    // Measured before SetSizeFrom, because after it the sizes always match.
    const bool resized =
        target.Width() != m_picture.Width() || target.Height() != m_picture.Height();
    target.SetSizeFrom(m_picture);
    const LevelTable &red = m_tables[0], &green = m_tables[1], &blue = m_tables[2];
    auto balanced = [&](Color32 c) {
        return Rgba(red[RedComponent(c)], green[GreenComponent(c)], blue[BlueComponent(c)]);
    };
    if (!m_preserveLuminosity) {
        MapColours<false>(m_picture, target, resized, balanced);
        return;
    }
    // The balanced hue and saturation with the unbalanced lightness: worth remembering.
    MapColours(m_picture, target, resized, [&](Color32 c) {
        const HLSInt hls = RGBToHLSInt(balanced(c));
        const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
        const int lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
        return HLSIntToColor32(255, hls.h, lightness, std::clamp(hls.s, 1, 255));
    });
}

} // namespace ornell
