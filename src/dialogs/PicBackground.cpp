/*
 * Builds the new-picture dialog: three fill options, a swatch with a change button, a colour
 * button and two size boxes. The three options work like radio buttons that may all be off.
 * choice() reads the options back as one fill value, together with the colour, picture and size.
 * Picking a colour or a fill file turns its own option on.
 */
#include "dialogs/PicBackground.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/PictureFileDialog.h"
#include "shell/Lang.h"
#include <QDialogButtonBox>

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
    , chkEmpty(new QRadioButton(lang(TextKey::STR_NONE), this))
    , chkImage(new QRadioButton(lang(TextKey::STR_FRAME_IMAGE), this))
    , chkColor(new QRadioButton(lang(TextKey::STR_FRAME_COLOR), this))
    , imgFill(new QLabel(this))
    , fillColor(new ColourButton(0xFFFFFFFF, this))
    , btnChange(new QPushButton(lang(TextKey::BTN_CHANGE), this))
    , edtNewWidth(sideBox(this, 800))
    , edtNewHeight(sideBox(this, 500))
    , btnOk(new QPushButton(lang(TextKey::BTN_OK), this))
    , btnCancel(new QPushButton(lang(TextKey::BTN_CANCEL), this))
    , m_fill(defaultFillPattern()) {
    setWindowTitle(lang(TextKey::BTN_NEW_IMAGE));
    // None of the three is on until the caller chooses.
    auto* group = new QButtonGroup(this);
    // Neither the group nor the buttons are exclusive, because an exclusive set refuses to uncheck
    // its last checked button and so could never show no option at all.
    group->setExclusive(false);
    for (QRadioButton* option : {chkEmpty, chkImage, chkColor}) {
        option->setAutoExclusive(false);
        group->addButton(option);
    }
    // Exclusivity by hand: when one option turns on, the others are turned off. Their own
    // toggled(false) signals stop at the first test, so this handler does not recurse.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* b, bool on) {
        if (!on) return;
        for (QRadioButton* option : {chkEmpty, chkImage, chkColor})
            if (option != b) option->setChecked(false);
    });
    imgFill->setFixedSize(48, 24);
    imgFill->setFrameShape(QFrame::Box);
    showSwatch(*imgFill, m_fill);

    auto* fills = new QGridLayout;
    fills->addWidget(chkEmpty, 0, 0);
    fills->addWidget(chkImage, 1, 0);
    fills->addWidget(imgFill, 1, 1);
    fills->addWidget(btnChange, 1, 2);
    fills->addWidget(chkColor, 2, 0);
    fills->addWidget(fillColor, 2, 1);
    fills->setColumnStretch(3, 1);
    auto* sizes = new QFormLayout;
    sizes->addRow(lang(TextKey::STR_WIDTH), edtNewWidth);
    sizes->addRow(lang(TextKey::STR_HEIGHT), edtNewHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fills);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addWidget(okCancelButtons(this, btnOk, btnCancel));

    // Changing the colour selects the colour fill, as if its option had been clicked.
    fillColor->onChange = [this] { chkColor->setChecked(true); };
    connect(btnChange, &QPushButton::clicked, this, [this] {
        // A cancelled file choice yields nothing, and the fill and the options stay as they were.
        if (auto picture = chooseFillPicture(this)) setFillPicture(std::move(*picture));
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

BackgroundChoice PicBackgroundDialog::choice() const {
    BackgroundChoice choice;
    // With no option on the fill is None, which is not the same as the Empty option.
    choice.fill = chkEmpty->isChecked()   ? BackgroundFill::Empty
                  : chkImage->isChecked() ? BackgroundFill::Image
                  : chkColor->isChecked() ? BackgroundFill::Color
                                          : BackgroundFill::None;
    choice.color = fillColor->colour();
    choice.picture = m_fill;
    choice.width = edtNewWidth->value();
    choice.height = edtNewHeight->value();
    return choice;
}

void PicBackgroundDialog::setFillPicture(Bitmap32 picture) {
    m_fill = std::move(picture);
    showSwatch(*imgFill, m_fill);
    chkImage->setChecked(true);
}

} // namespace ornell
