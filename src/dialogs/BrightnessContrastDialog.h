#pragma once

#include "dialogs/ToolDialog.h"

namespace ornell {

class ParameterSlider;

// Brightness and contrast, each −100..100 from 0. Every change of a slider hands the result
// over, also while it is dragged; showing the dialog and OK hand nothing over.
class BrightnessContrastDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit BrightnessContrastDialog(QWidget* parent = nullptr);

protected:
    PictureOperation operation() const override;

private:
    ParameterSlider* m_brightness;
    ParameterSlider* m_contrast;
};

} // namespace ornell
