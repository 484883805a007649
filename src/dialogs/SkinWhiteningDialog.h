#pragma once

#include "dialogs/BrushDialog.h"

#include <array>

namespace ornell {

class ColourButton;

// Skin whitening: paints the picture soft-light blended with a colour into the skin. A
// preset colour tints the whole picture as loaded at once; "Change..." picks any colour for
// the strokes to come.
class SkinWhiteningDialog : public BrushDialog {
    Q_OBJECT

public:
    static constexpr std::array<Color32, 5> kPresets = {0xFFA18071, 0xFFC0AEA1, 0xFFB5A9B7,
                                                        0xFF766452, 0xFFFFFFFF};

    explicit SkinWhiteningDialog(QWidget* parent = nullptr);

    Color32 colour() const;
    // The picture as loaded, tinted as a whole with the preset, and a brush of its colour.
    void choosePreset(std::size_t index);

protected:
    std::unique_ptr<EffectBrush> makeBrush(Bitmap32& picture) override;

private:
    ColourButton* m_colourButton;
};

} // namespace ornell
