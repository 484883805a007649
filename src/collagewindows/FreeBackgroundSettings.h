#pragma once

#include "collagewindows/SettingsWindow.h"
#include "raster/Color32.h"

#include <string>

class QPushButton;

namespace ornell {

class ColorGrid;
class ColorPickerImage;
class FreeCollagePage;

// The free collage's "Background" window: a picture file chosen in a file dialog, a colour
// of the palette or one picked from the spectrum becomes the canvas background. Each
// choice clears the others' highlights, the page's background selector included.
class FreeBackgroundSettings : public SettingsWindow {
    Q_OBJECT

public:
    FreeBackgroundSettings(FreeCollagePage& page, const std::string& dataFolder, QWidget* parent);

    // What choosing a file in the dialog does: a .bmp, .jpg or .png file's picture becomes
    // the background; any other file is not read. False when nothing changed.
    bool useImageFile(const std::string& fileName);

    QPushButton& imageButton() { return *m_imageButton; }
    ColorGrid& colorGrid() { return *m_colorGrid; }
    ColorPickerImage& colorPicker() { return *m_colorPicker; }

private:
    void askForImageFile();
    void useGridColor(int index);
    void usePickedColor(Color32 color);

    FreeCollagePage& m_page;
    QPushButton* m_imageButton = nullptr;
    ColorGrid* m_colorGrid = nullptr;
    ColorPickerImage* m_colorPicker = nullptr;
};

} // namespace ornell
