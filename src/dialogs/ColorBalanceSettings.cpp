#include "dialogs/ColorBalanceSettings.h"

namespace ornell {
namespace {

bool movesNoLevel(const RGBTable& tables) {
    for (const LevelTable& table : tables)
        for (int level = 0; level < 256; ++level)
            if (table[level] != level) return false;
    return true;
}

} // namespace

Bitmap32 ColorBalanceSettings::apply(const Bitmap32& picture, double) const {
    ColorBalance balance(picture);
    for (int range = ColorBalance::Shadows; range <= ColorBalance::Highlights; ++range) {
        balance.SetRange(range);
        balance.SetCyanRed(values[range][CyanRed]);
        balance.SetMagentaGreen(values[range][MagentaGreen]);
        balance.SetYellowBlue(values[range][YellowBlue]);
    }
    // The balanced colours are then the picture's own, and recombining their hue and
    // saturation with their lightness would only add the rounding of the HLS round trip.
    if (movesNoLevel(balance.Tables())) return picture;
    balance.SetPreserveLuminosity(preserveLuminosity);
    Bitmap32 result;
    balance.Apply(result);
    return result;
}

} // namespace ornell
