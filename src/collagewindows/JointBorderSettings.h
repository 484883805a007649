#pragma once

#include "collagewindows/SettingsWindow.h"
#include "raster/Color32.h"

#include <string>

class QLabel;
class QSlider;

namespace ornell {

class ColorGrid;
class ColorPickerImage;
class ImageJointPage;

// The image joint's "Border" window: the border width (applied when the gauge is let go)
// and its colour, from the palette or picked from the spectrum.
class JointBorderSettings : public SettingsWindow {
    Q_OBJECT

public:
    JointBorderSettings(ImageJointPage& page, const std::string& dataFolder, QWidget* parent);

    QSlider& widthGauge() { return *m_widthGauge; }
    const QLabel& widthLabel() const { return *m_widthLabel; }
    ColorGrid& colorGrid() { return *m_colorGrid; }
    ColorPickerImage& colorPicker() { return *m_colorPicker; }

protected:
    void onShow() override;

private:
    // The gauge and its label at the joint's border width.
    void fillFromJoint();
    void showWidth(int width);
    void applyWidth();
    void applyPickedColor(Color32 color);

    ImageJointPage& m_page;
    QLabel* m_widthLabel = nullptr;
    QSlider* m_widthGauge = nullptr;
    ColorGrid* m_colorGrid = nullptr;
    ColorPickerImage* m_colorPicker = nullptr;
};

} // namespace ornell
