/*
 * Builds the new-picture dialog and moves a BackgroundChoice into and out of it. setChoice spreads
 * a choice over the options, colour button, swatch and size boxes, and choice() gathers them back.
 * The private showFill and showFillPicture do the widget work for both setChoice and the picture
 * button. The three fill options are kept exclusive by hand so that none may be on, and touching
 * the colour or choosing a file switches to the matching fill.
 */
#include "dialogs/PicBackgroundDialog.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "dialogs/PictureFileDialog.h"
#include "shell/Lang.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ornell {
namespace {

// Side box for a new picture, stepping by 10. The range is set before the value, so a start value
// outside it is pulled to the nearest end: 2000 shows as 1024.
QSpinBox* sideBox(QWidget* parent, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(kNewPictureMinimum, kNewPictureMaximum);
    box->setSingleStep(10);
    box->setValue(value);
    return box;
}

} // namespace

PicBackgroundDialog::PicBackgroundDialog(QWidget* parent)
    : QDialog(parent)
    , m_emptyOption(named("emptyOption", new QRadioButton(lang(TextKey::STR_NONE), this)))
    , m_pictureFillOption(
          named("pictureFillOption", new QRadioButton(lang(TextKey::STR_FRAME_IMAGE), this)))
    , m_colourFillOption(
          named("colourFillOption", new QRadioButton(lang(TextKey::STR_FRAME_COLOR), this)))
    , m_fillSwatch(named("fillSwatch", new QLabel(this)))
    , m_fillColourButton(named("fillColourButton",
                               new ColourButton(0xFFFFFFFF, lang(TextKey::STR_FILL_COLOR), this)))
    , m_changeFillButton(
          named("changeFillButton", new QPushButton(lang(TextKey::BTN_CHANGE), this)))
    , m_widthBox(named("widthBox", sideBox(this, 800)))
    , m_heightBox(named("heightBox", sideBox(this, 500)))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this)))
    , m_fill(defaultFillPattern()) {
    setWindowTitle(lang(TextKey::BTN_NEW_IMAGE));
    // None of the three is on until the caller chooses.
    auto* group = new QButtonGroup(this);
    // Neither the group nor the buttons are exclusive, because an exclusive set refuses to uncheck
    // its last checked button and so could not show the None state.
    group->setExclusive(false);
    for (QRadioButton* option : {m_emptyOption, m_pictureFillOption, m_colourFillOption}) {
        option->setAutoExclusive(false);
        group->addButton(option);
    }
    // When one option turns on, the others are turned off. Their toggled(false) signals return at
    // once, so this does not recurse.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* b, bool on) {
        if (!on) return;
        for (QRadioButton* option : {m_emptyOption, m_pictureFillOption, m_colourFillOption})
            if (option != b) option->setChecked(false);
    });
    m_fillSwatch->setFixedSize(48, 24);
    m_fillSwatch->setFrameShape(QFrame::Box);
    showSwatch(*m_fillSwatch, m_fill);

    auto* fills = new QGridLayout;
    fills->addWidget(m_emptyOption, 0, 0);
    fills->addWidget(m_pictureFillOption, 1, 0);
    fills->addWidget(m_fillSwatch, 1, 1);
    fills->addWidget(m_changeFillButton, 1, 2);
    fills->addWidget(m_colourFillOption, 2, 0);
    fills->addWidget(m_fillColourButton, 2, 1);
    fills->setColumnStretch(3, 1);
    auto* sizes = new QFormLayout;
    sizes->addRow(lang(TextKey::STR_WIDTH), m_widthBox);
    sizes->addRow(lang(TextKey::STR_HEIGHT), m_heightBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fills);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));

    // Touching the colour chooses the colour fill.
    connect(m_fillColourButton, &ColourButton::colourChanged, this,
            [this] { m_colourFillOption->setChecked(true); });
    // The button calls the chooseFillPicture slot directly. The slot asks for a file and changes
    // nothing when the user cancels.
    connect(m_changeFillButton, &QPushButton::clicked, this,
            &PicBackgroundDialog::chooseFillPicture);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PicBackgroundDialog::setChoice(const BackgroundChoice& choice) {
    {
        // Blocked so that presetting the colour does not fire colourChanged and look like the user
        // picking the colour fill. The fill itself is set afterwards by showFill.
        const QSignalBlocker quiet(m_fillColourButton);
        m_fillColourButton->setColour(choice.color);
    }
    // An empty picture leaves the swatch as it is, which at first is the default pattern.
    if (!choice.picture.Empty()) showFillPicture(choice.picture);
    showFill(choice.fill);
    // QSpinBox clamps to its range, so a choice of 5000 × 10 shows as 1024 × 32.
    m_widthBox->setValue(choice.width);
    m_heightBox->setValue(choice.height);
}

BackgroundChoice PicBackgroundDialog::choice() const {
    BackgroundChoice choice;
    // If no option is on, the result is None. If several were on, the first in this order would
    // win.
    choice.fill = m_emptyOption->isChecked()         ? BackgroundFill::Empty
                  : m_pictureFillOption->isChecked() ? BackgroundFill::Image
                  : m_colourFillOption->isChecked()  ? BackgroundFill::Color
                                                     : BackgroundFill::None;
    choice.color = m_fillColourButton->colour();
    choice.picture = m_fill;
    choice.width = m_widthBox->value();
    choice.height = m_heightBox->value();
    return choice;
}

void PicBackgroundDialog::setFillPicture(Bitmap32 picture) {
    showFillPicture(std::move(picture));
    showFill(BackgroundFill::Image);
}

void PicBackgroundDialog::chooseFillPicture() {
    // askForFillPicture gives nothing when the file dialog is cancelled, so the fill and the
    // options stay unchanged.
    if (auto picture = askForFillPicture(this)) setFillPicture(std::move(*picture));
}

void PicBackgroundDialog::showFill(BackgroundFill fill) {
    // Each option is set explicitly, so None turns all three off. Turning one on also runs the
    // exclusivity handler, which only unchecks options that are set false here anyway.
    m_emptyOption->setChecked(fill == BackgroundFill::Empty);
    m_pictureFillOption->setChecked(fill == BackgroundFill::Image);
    m_colourFillOption->setChecked(fill == BackgroundFill::Color);
}

void PicBackgroundDialog::showFillPicture(Bitmap32 picture) {
    // Only the stored picture and its swatch change; which option is on is left to the caller.
    m_fill = std::move(picture);
    showSwatch(*m_fillSwatch, m_fill);
}

} // namespace ornell
