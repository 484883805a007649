/*
 * Hosts the skin polish brush. The pressure slider's value becomes the blur radius when the brush
 * is made, and a later change blurs the live brush again.
 */
#include "dialogs/SkinPolishDialog.h"

#include "dialogs/ParameterSlider.h"
#include "dialogs/SkinBrush.h"
#include "shell/Lang.h"

#include <QGuiApplication>

namespace ornell {

SkinPolishDialog::SkinPolishDialog(QWidget* parent)
    : BrushDialog(TextKey::STR_SKIN_POLISH, 10, 4, parent)
    , m_pressureSlider(new ParameterSlider(lang(TextKey::STR_PRESSURE), SkinPolishBrush::kMinAmount,
                                           SkinPolishBrush::kMaxAmount, kStartPressure, false,
                                           this)) {
    m_pressureSlider->setRole(QStringLiteral("pressure"));
    addControl(m_pressureSlider);
    connect(m_pressureSlider, &ParameterSlider::changed, this, &SkinPolishDialog::takePressure);
}

std::unique_ptr<EffectBrush> SkinPolishDialog::makeBrush(Bitmap32& picture) {
    return std::make_unique<SkinPolishBrush>(picture, m_pressureSlider->value());
}

void SkinPolishDialog::takePressure(int pressure) {
    // The cast is to the type that makeBrush creates; before any brush exists there is nothing to
    // change.
    auto* polish = static_cast<SkinPolishBrush*>(brush());
    if (!polish) return;
    // setAmount blurs the whole picture again, which can take a while.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    polish->setAmount(pressure);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ornell
