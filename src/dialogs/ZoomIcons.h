#pragma once

#include <QIcon>

namespace ornell {

enum class ZoomIcon { In, Out, Fit, ActualSize };

// The icon of a zoom button: the desktop theme's, or where the theme has none a drawn one in
// the palette's button-text colour, so that the button never shows up blank.
QIcon zoomIcon(ZoomIcon kind);

} // namespace ornell
