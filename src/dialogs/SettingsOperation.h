#pragma once

#include "dialogs/PictureOperation.h"

namespace ornell {

// The operation of a tool whose settings apply themselves (`settings.apply(picture, scale)`),
// holding a copy of the settings of now.
template <class Settings> PictureOperation operationOf(const Settings& settings) {
    return [settings](const Bitmap32& picture, double scale) {
        return settings.apply(picture, scale);
    };
}

} // namespace ornell
