#pragma once

#include <QSettings>
#include <memory>

namespace ornell {

// The user's choices kept from one run to the next ("Ornell"/"Ornell Photo" in the
// desktop's settings folder). When ORNELL_SETTINGS_DIR names a folder, they are kept in the
// file "Ornell Photo.conf" there instead, so that a test never touches the user's own.
std::unique_ptr<QSettings> userSettings();

} // namespace ornell
