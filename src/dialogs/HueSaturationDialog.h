#pragma once

#include "dialogs/ToolDialog.h"
#include "raster/HueSaturation.h"

class QRadioButton;

namespace ornell {

class ParameterSlider;

// Shifts hue, saturation and lightness (HSL) or value (HSV). A slider hands its result over
// when the mouse lets go of it, not while it is dragged. Switching the colour model puts the
// sliders back to 0 and hands nothing over; OK hands the result over once more.
class HueSaturationDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit HueSaturationDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

protected:
    PictureOperation operation() const override;

private:
    void setModel(HueModel model);

    ParameterSlider* m_hue;
    ParameterSlider* m_saturation;
    ParameterSlider* m_lightness;
    QRadioButton* m_hslOption;
    QRadioButton* m_hsvOption;
    HueModel m_model = HueModel::HSL;
};

} // namespace ornell
