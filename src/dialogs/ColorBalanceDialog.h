#pragma once

#include "dialogs/ColorBalanceSettings.h"
#include "dialogs/ToolDialog.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace ornell {

class ParameterSlider;

// Colour balance: three sliders (cyan–red, magenta–green, yellow–blue) for the tone range
// chosen with the radio buttons, every range's values in effect at once, and whether pixels
// keep their lightness. Every change hands the result over; OK hands it over once more,
// even with Preview unchecked.
class ColorBalanceDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit ColorBalanceDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

protected:
    PictureOperation operation() const override;

private:
    void showRange(int range);
    void takeValue(int axis, int value);

    std::array<ParameterSlider*, 3> m_axes;
    std::array<QRadioButton*, 3> m_rangeOptions;
    QCheckBox* m_preserveLuminosityBox;
    ColorBalanceSettings m_settings;
    int m_range = ColorBalance::Midtones;
};

} // namespace ornell
