/*
 * Hosts the skin whitening brush with a colour button, a button that opens its chooser, and one
 * swatch per preset. Any colour change while a brush exists rebuilds the brush with the new
 * colour. A preset also resets the picture to its start and tints all of it.
 */
#include "dialogs/SkinWhiteningDialog.h"

#include "dialogs/ColourButton.h"
#include "dialogs/Named.h"
#include "dialogs/SkinBrush.h"
#include "rasterqt/BitmapImage.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace ornell {

SkinWhiteningDialog::SkinWhiteningDialog(QWidget* parent)
    : BrushDialog(TextKey::BTN_CHANGE_SKIN, 20, 4, parent)
    , m_colourButton(
          named("colourButton",
                new ColourButton(kPresets.back(), lang(TextKey::STR_BRUSH_COLOR), this))) {
    auto* changeButton =
        named("changeColourButton", new QPushButton(lang(TextKey::BTN_CHANGE), this));
    addControl(m_colourButton);
    addControl(changeButton);
    connect(changeButton, &QPushButton::clicked, m_colourButton, &ColourButton::chooseColour);
    addControl(new QLabel(lang(TextKey::STR_CHANGE_SKIN), this));
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        auto* swatch = new QToolButton(this);
        // Names and tooltips count presets from 1.
        swatch->setObjectName(QStringLiteral("presetButton%1").arg(i + 1));
        QPixmap colour(16, 16);
        colour.fill(ToQColor(kPresets[i]));
        swatch->setIcon(colour);
        swatch->setToolTip(lang(TextKey::STR_CHANGE_SKIN) + QStringLiteral(" %1").arg(i + 1));
        addControl(swatch);
        connect(swatch, &QToolButton::clicked, this, [this, i] { choosePreset(i); });
    }
    connect(m_colourButton, &ColourButton::colourChanged, this, [this] {
        if (brush()) rebuildBrush();
    });
    nameControlsForAccessibility(this);
}

Color32 SkinWhiteningDialog::colour() const {
    // Forces opaque alpha; the tint itself uses only the colour's red, green and blue.
    return SetAlpha(m_colourButton->colour(), 255);
}

void SkinWhiteningDialog::choosePreset(std::size_t index) {
    if (!brush() || index >= kPresets.size()) return;
    // Blocks any colourChanged that setColour emits, so the brush is rebuilt once, after the tint,
    // and not first from the handler.
    const QSignalBlocker quiet(m_colourButton);
    m_colourButton->setColour(kPresets[index]);
    // Resetting first makes presets replace each other instead of stacking, and it discards
    // strokes.
    editablePicture() = startPicture();
    SoftLightTint(editablePicture(), colour());
    rebuildBrush();
}

std::unique_ptr<EffectBrush> SkinWhiteningDialog::makeBrush(Bitmap32& picture) {
    return std::make_unique<SkinWhiteningBrush>(picture, colour());
}

} // namespace ornell
