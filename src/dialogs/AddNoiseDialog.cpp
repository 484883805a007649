/*
 * Adds a grey-noise check box to the amount dialog and draws a fresh seed each time the operation
 * is built.
 */
#include "dialogs/AddNoiseDialog.h"

#include "dialogs/AddNoiseSettings.h"
#include "dialogs/Named.h"
#include "dialogs/SettingsOperation.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace ornell {

AddNoiseDialog::AddNoiseDialog(Random& random, QWidget* parent)
    : AmountDialog(TextKey::BTN_ADD_NOISE, AddNoiseSettings::kMaxAmount, parent)
    , m_random(random)
    , m_monochromaticBox(named("monochromaticBox", new QCheckBox(lang(TextKey::CHK_MONO), this))) {
    body()->addWidget(m_monochromaticBox);
    // Toggling the box recomputes in the same way a slider change does.
    connect(m_monochromaticBox, &QCheckBox::toggled, this, &AddNoiseDialog::recompute);
}

PictureOperation AddNoiseDialog::operation() const {
    // Stored before the settings are built, so seed() reports the seed this operation carries.
    m_seed = AddNoiseSettings::drawSeed(m_random);
    return operationOf(AddNoiseSettings{amount(), m_monochromaticBox->isChecked(), m_seed});
}

} // namespace ornell
