#pragma once

#include "collagewindows/SettingsWindow.h"
#include "raster/Color32.h"

#include <string>

class QRadioButton;
class QStackedWidget;

namespace ornell {

class ColorGrid;
class ColorPickerImage;
class ImageGrid;
class PatternPage;

// The pattern page's background: a texture (the pictures of the data folder's "Textures")
// or a colour (the palette or any colour of the spectrum), chosen with the two radio
// buttons. Only the last choice stays highlighted, since only it is the background.
class PatternBackgroundSettings : public SettingsWindow {
    Q_OBJECT

public:
    PatternBackgroundSettings(const std::string& dataFolder, PatternPage& page, QWidget* parent);

    QRadioButton& textureChoice() { return *m_textureChoice; }
    QRadioButton& colorChoice() { return *m_colorChoice; }
    QStackedWidget& pages() { return *m_pages; }
    ImageGrid& textures() { return *m_textures; }
    ColorGrid& colors() { return *m_colors; }
    ColorPickerImage& spectrum() { return *m_spectrum; }

private:
    QWidget* makeTexturePage(const std::string& dataFolder);
    QWidget* makeColorPage(const std::string& dataFolder);
    void useTexture(int index);
    void useColor(Color32 color);

    PatternPage& m_page;
    QRadioButton* m_textureChoice;
    QRadioButton* m_colorChoice;
    QStackedWidget* m_pages;
    ImageGrid* m_textures = nullptr;
    ColorGrid* m_colors = nullptr;
    ColorPickerImage* m_spectrum = nullptr;
};

} // namespace ornell
