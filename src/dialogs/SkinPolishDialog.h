#pragma once

#include "dialogs/BrushDialog.h"

namespace ornell {

class ParameterSlider;

// Skin polish: paints a Gaussian blur of the picture into the skin; the pressure is the
// blur's radius.
class SkinPolishDialog : public BrushDialog {
    Q_OBJECT

public:
    static constexpr int kStartPressure = 7;

    explicit SkinPolishDialog(QWidget* parent = nullptr);

protected:
    std::unique_ptr<EffectBrush> makeBrush(Bitmap32& picture) override;

private:
    void takePressure(int pressure);

    ParameterSlider* m_pressureSlider;
};

} // namespace ornell
