#pragma once

#include "collagewindows/SettingsWindow.h"
#include "raster/Color32.h"

#include <string>

namespace ornell {

class ColorGrid;
class ColorPickerImage;

// The fill-colour window of the pattern designer, opened under its colour swatch: a colour
// of the palette or a pixel picked from the spectrum becomes the fill colour at once.
// Picking from the spectrum clears the palette's choice. It has no border.
class DesignerColorWindow : public SettingsWindow {
    Q_OBJECT

public:
    // `dataFolder` (ending in "/") holds the spectrum picture.
    DesignerColorWindow(const std::string& dataFolder, QWidget* parent);

    ColorGrid& grid() { return *m_grid; }
    ColorPickerImage& spectrum() { return *m_spectrum; }

signals:
    void colorChosen(Color32 color);

private:
    ColorGrid* m_grid = nullptr;
    ColorPickerImage* m_spectrum = nullptr;
};

} // namespace ornell
