/*
 * The border dialog, with its controls and bitmaps as public members. Every control change calls
 * renderFrame, which reads the controls into FrameParameters, frames sourceBitmap into
 * resultBitmap and passes the result to onPreview if one is set. The first render comes when the
 * dialog shows and the last when OK is pressed, so sourceBitmap has to be set before the dialog is
 * shown.
 */
#include "dialogs/ImageFrame.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/PicBackgroundModel.h"
#include "dialogs/PictureFileDialog.h"
#include "shell/Lang.h"
#include <QDialogButtonBox>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ornell {
namespace {

// The range is set before the value, so the value is checked against 0..maximum.
QSpinBox* numberBox(QWidget* parent, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

} // namespace

ImageFrameDialog::ImageFrameDialog(QWidget* parent)
    : QDialog(parent)
    , edtBorderWidth(numberBox(this, 100, 20))
    , cmbCornerStyle(new QComboBox(this))
    , cmbDashStyle(new QComboBox(this))
    , edtxRadius(numberBox(this, 100, 0))
    , edtyRadius(numberBox(this, 100, 0))
    , chkColor(new QRadioButton(lang(TextKey::STR_FRAME_COLOR), this))
    , chkImage(new QRadioButton(lang(TextKey::STR_FRAME_IMAGE), this))
    , bolderColor(new ColourButton(0xFFFFFFFF, this))
    , imgBrush(new QLabel(this))
    , btnChange(new QPushButton(lang(TextKey::BTN_CHANGE), this))
    , btnOk(new QPushButton(lang(TextKey::BTN_OK), this))
    , btnCancel(new QPushButton(lang(TextKey::BTN_CANCEL), this))
    , m_brush(defaultFillPattern()) {
    setWindowTitle(lang(TextKey::BTN_IMAGE_BOLDER));
    // parameters casts the selected index straight to CornerStyle and FrameDash, so these items
    // must stay in the order of those enumerations.
    cmbCornerStyle->addItems({"Round", "Bevel", "InnerRound", "InnerLine"});
    cmbDashStyle->addItems({"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Custom"});
    chkColor->setChecked(true);
    imgBrush->setFixedSize(48, 24);
    imgBrush->setFrameShape(QFrame::Box);
    showSwatch(*imgBrush, m_brush);

    auto* form = new QFormLayout;
    form->addRow(lang(TextKey::STR_FRAME_WIDTH), edtBorderWidth);
    form->addRow(lang(TextKey::STR_FRAME_STYLE), cmbDashStyle);
    form->addRow(lang(TextKey::STR_CORNER_STYLE), cmbCornerStyle);
    form->addRow(lang(TextKey::STR_CORNER_X), edtxRadius);
    form->addRow(lang(TextKey::STR_CORNER_Y), edtyRadius);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(chkColor);
    colourRow->addWidget(bolderColor);
    colourRow->addStretch();
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(chkImage);
    imageRow->addWidget(imgBrush);
    imageRow->addWidget(btnChange);
    imageRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(colourRow);
    layout->addLayout(imageRow);
    layout->addSpacing(8);
    layout->addWidget(okCancelButtons(this, btnOk, btnCancel));

    // One lambda serves every control; the values the signals carry are ignored, since renderFrame
    // reads all the controls anew.
    const auto render = [this] { renderFrame(); };
    connect(edtBorderWidth, &QSpinBox::valueChanged, this, render);
    connect(edtxRadius, &QSpinBox::valueChanged, this, render);
    connect(edtyRadius, &QSpinBox::valueChanged, this, render);
    connect(cmbCornerStyle, &QComboBox::currentIndexChanged, this, render);
    connect(cmbDashStyle, &QComboBox::currentIndexChanged, this, render);
    connect(chkColor, &QRadioButton::clicked, this, render);
    connect(chkImage, &QRadioButton::clicked, this, render);
    // The colour button reports changes through a callback rather than a signal.
    bolderColor->onChange = render;
    connect(btnChange, &QPushButton::clicked, this, [this] { btnChangeClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

FrameParameters ImageFrameDialog::parameters() const {
    FrameParameters p;
    p.width = edtBorderWidth->value();
    p.corner = static_cast<CornerStyle>(cmbCornerStyle->currentIndex());
    p.dash = static_cast<FrameDash>(cmbDashStyle->currentIndex());
    p.radiusX = edtxRadius->value();
    p.radiusY = edtyRadius->value();
    p.useImage = chkImage->isChecked();
    p.color = bolderColor->colour();
    // The colour is passed even with the picture fill on, because renderImageFrame falls back to
    // it when the brush is empty.
    p.brush = m_brush;
    return p;
}

void ImageFrameDialog::renderFrame() {
    resultBitmap = renderImageFrame(sourceBitmap, parameters());
    // Without onPreview, only resultBitmap changes.
    if (onPreview) onPreview(resultBitmap);
}

void ImageFrameDialog::setBrushPicture(Bitmap32 picture) {
    m_brush = std::move(picture);
    showSwatch(*imgBrush, m_brush);
    // setChecked does not emit clicked, so the render below is needed to show the new fill.
    chkImage->setChecked(true);
    renderFrame();
}

void ImageFrameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    renderFrame();
}

void ImageFrameDialog::btnChangeClick() {
    // When no picture comes back, the fill stays as it was.
    if (auto picture = chooseFillPicture(this)) setBrushPicture(std::move(*picture));
}

void ImageFrameDialog::btnOkClick() {
    // Rendering again makes resultBitmap match the controls at the moment of accepting.
    renderFrame();
    accept();
}

} // namespace ornell
