#pragma once

#include "dialogs/SelectionDialog.h"

namespace ornell {

class ParameterSlider;

// Fill light: brightens the dark parts of the picture, everywhere or inside a selection. The
// intensity takes effect when the slider is let go; Apply keeps it (inside the selection only,
// where there is one) and starts again from the result.
class FillLightDialog : public SelectionDialog {
    Q_OBJECT

public:
    explicit FillLightDialog(QWidget* parent = nullptr);

    int intensity() const;
    void setIntensity(int intensity);

protected:
    void applySelection(Bitmap32& start) override;

private:
    void takeIntensity(int intensity);

    ParameterSlider* m_intensitySlider;
};

} // namespace ornell
