/*
 * Reruns fill light from the start picture each time the slider settles, so the steps never pile
 * up. With a selection that has a mask, the result goes into the selection's processed picture;
 * otherwise it goes into the editable picture. Applying commits the selection into the start
 * picture, or takes the whole work picture.
 */
#include "dialogs/FillLightDialog.h"

#include "dialogs/FillLight.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/SelectionTool.h"
#include "shell/Lang.h"

namespace ornell {

FillLightDialog::FillLightDialog(QWidget* parent)
    : SelectionDialog(TextKey::STR_FILL_LIGHT, 3, parent)
    , m_intensitySlider(
          new ParameterSlider(lang(TextKey::STR_FILL_LIGHT), 0, 100, 0, false, this)) {
    m_intensitySlider->setRole(QStringLiteral("intensity"));
    m_intensitySlider->setBox(ParameterSlider::Box::ReadOnly);
    addControl(m_intensitySlider);
    connect(m_intensitySlider, &ParameterSlider::changed, this, &FillLightDialog::takeIntensity);
}

int FillLightDialog::intensity() const {
    return m_intensitySlider->value();
}

void FillLightDialog::setIntensity(int intensity) {
    m_intensitySlider->setValue(intensity);
}

void FillLightDialog::takeIntensity(int intensity) {
    if (SelectionTool* tool = selectionTool(); tool && tool->selection().hasMask()) {
        Bitmap32& processed = tool->selection().processed();
        // The selection restarts from the start picture each time, so an intensity of 0 shows it
        // unlit.
        processed = startPicture();
        if (intensity > 0) FillLight(processed, intensity);
        showSelection();
        return;
    }
    // Without a selection, going back to 0 keeps what the picture shows; choosing "None"
    // again shows the picture as last applied.
    if (intensity <= 0) return;
    // Lighting always starts from the start picture, not the shown one, so choosing 40 and then 60
    // gives the result of 60 alone.
    editablePicture() = startPicture();
    FillLight(editablePicture(), intensity);
    showWork();
}

void FillLightDialog::applySelection(Bitmap32& start) {
    if (SelectionTool* tool = selectionTool(); tool && tool->selection().hasMask())
        tool->selection().commitTo(start);
    else
        start = workPicture();
}

} // namespace ornell
