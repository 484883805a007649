/*
 * Embosses a copy of the picture, leaving the given one untouched.
 */
#include "dialogs/EmbossSettings.h"

namespace ornell {

Bitmap32 EmbossSettings::apply(const Bitmap32& picture, double) const {
    Bitmap32 relief = picture;
    filter.Apply(relief);
    return relief;
}

} // namespace ornell
