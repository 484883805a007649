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

QSpinBox* NumberBox(QWidget* parent, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

} // namespace

ImageFrameDialog::ImageFrameDialog(QWidget* parent)
    : QDialog(parent)
    , edtBorderWidth(NumberBox(this, 100, 20))
    , cmbCornerStyle(new QComboBox(this))
    , cmbDashStyle(new QComboBox(this))
    , edtxRadius(NumberBox(this, 100, 0))
    , edtyRadius(NumberBox(this, 100, 0))
    , chkColor(new QRadioButton(Lang(TextKey::STR_FRAME_COLOR), this))
    , chkImage(new QRadioButton(Lang(TextKey::STR_FRAME_IMAGE), this))
    , bolderColor(new ColourButton(0xFFFFFFFF, this))
    , imgBrush(new QLabel(this))
    , btnChange(new QPushButton(Lang(TextKey::BTN_CHANGE), this))
    , btnOk(new QPushButton(Lang(TextKey::BTN_OK), this))
    , btnCancel(new QPushButton(Lang(TextKey::BTN_CANCEL), this))
    , m_brush(DefaultFillPattern()) {
    setWindowTitle(Lang(TextKey::BTN_IMAGE_BOLDER));
    cmbCornerStyle->addItems({"Round", "Bevel", "InnerRound", "InnerLine"});
    cmbDashStyle->addItems({"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Custom"});
    chkColor->setChecked(true);
    imgBrush->setFixedSize(48, 24);
    imgBrush->setFrameShape(QFrame::Box);
    ShowSwatch(*imgBrush, m_brush);

    auto* form = new QFormLayout;
    form->addRow(Lang(TextKey::STR_FRAME_WIDTH), edtBorderWidth);
    form->addRow(Lang(TextKey::STR_FRAME_STYLE), cmbDashStyle);
    form->addRow(Lang(TextKey::STR_CORNER_STYLE), cmbCornerStyle);
    form->addRow(Lang(TextKey::STR_CORNER_X), edtxRadius);
    form->addRow(Lang(TextKey::STR_CORNER_Y), edtyRadius);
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
    layout->addWidget(OkCancelButtons(this, btnOk, btnCancel));

    const auto render = [this] { RenderFrame(); };
    connect(edtBorderWidth, &QSpinBox::valueChanged, this, render);
    connect(edtxRadius, &QSpinBox::valueChanged, this, render);
    connect(edtyRadius, &QSpinBox::valueChanged, this, render);
    connect(cmbCornerStyle, &QComboBox::currentIndexChanged, this, render);
    connect(cmbDashStyle, &QComboBox::currentIndexChanged, this, render);
    connect(chkColor, &QRadioButton::clicked, this, render);
    connect(chkImage, &QRadioButton::clicked, this, render);
    bolderColor->onChange = render;
    connect(btnChange, &QPushButton::clicked, this, [this] { btnChangeClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

FrameParameters ImageFrameDialog::Parameters() const {
    FrameParameters p;
    p.width = edtBorderWidth->value();
    p.corner = static_cast<CornerStyle>(cmbCornerStyle->currentIndex());
    p.dash = static_cast<FrameDash>(cmbDashStyle->currentIndex());
    p.radiusX = edtxRadius->value();
    p.radiusY = edtyRadius->value();
    p.useImage = chkImage->isChecked();
    p.color = bolderColor->Colour();
    p.brush = m_brush;
    return p;
}

void ImageFrameDialog::RenderFrame() {
    resultBitmap = RenderImageFrame(sourceBitmap, Parameters());
    if (onPreview) onPreview(resultBitmap);
}

void ImageFrameDialog::SetBrushPicture(Bitmap32 picture) {
    m_brush = std::move(picture);
    ShowSwatch(*imgBrush, m_brush);
    chkImage->setChecked(true);
    RenderFrame();
}

void ImageFrameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RenderFrame();
}

void ImageFrameDialog::btnChangeClick() {
    if (auto picture = ChooseFillPicture(this)) SetBrushPicture(std::move(*picture));
}

void ImageFrameDialog::btnOkClick() {
    RenderFrame();
    accept();
}

} // namespace ornell
