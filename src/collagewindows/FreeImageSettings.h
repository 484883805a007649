#pragma once

#include "collagewindows/SettingsWindow.h"

#include <array>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QStackedWidget;

namespace ornell {

class ColorGrid;
class ColorPickerImage;
class FreeCollagePage;
class LabelledGauge;

// The free collage's "Image" window. Its "Image" page sets the border width of every
// picture and the opacity, rotation and border style of the selected picture; its "Border"
// page the border colour of every picture, from the palette or the spectrum.
class FreeImageSettings : public SettingsWindow {
    Q_OBJECT

public:
    FreeImageSettings(FreeCollagePage& page, const std::string& dataFolder, QWidget* parent);

    QRadioButton& imagePageButton() { return *m_imagePageButton; }
    QRadioButton& borderPageButton() { return *m_borderPageButton; }
    const QStackedWidget& pages() const { return *m_pages; }
    LabelledGauge& borderWidthGauge() { return *m_borderWidth; }
    LabelledGauge& opacityGauge() { return *m_opacity; }
    LabelledGauge& rotationGauge() { return *m_rotation; }
    // No border, standard border, instant-photo border.
    QAbstractButton& styleButton(int style) { return *m_styleButtons.at(style); }
    ColorGrid& colorGrid() { return *m_colorGrid; }
    ColorPickerImage& colorPicker() { return *m_colorPicker; }

protected:
    void onShow() override;

private:
    QWidget* makeImagePage();
    QWidget* makeBorderPage(const std::string& dataFolder);
    void setStyle(int style);
    // The rotation gauge at the selected picture's rotation.
    void showRotation();

    FreeCollagePage& m_page;
    QRadioButton* m_imagePageButton = nullptr;
    QRadioButton* m_borderPageButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    LabelledGauge* m_borderWidth = nullptr;
    LabelledGauge* m_opacity = nullptr;
    LabelledGauge* m_rotation = nullptr;
    QButtonGroup* m_styles = nullptr;
    std::array<QAbstractButton*, 3> m_styleButtons{};
    ColorGrid* m_colorGrid = nullptr;
    ColorPickerImage* m_colorPicker = nullptr;
};

} // namespace ornell
