/*
 * The border dialog with private controls. Each control change is connected straight to the
 * renderFrame slot, which reads the controls through parameters(), frames the stored source into
 * m_result and emits previewChanged. setSourceBitmap only stores the picture. The dialog draws
 * when it shows, on every change, when a new brush picture arrives, and once more in accept before
 * closing.
 */
#include "dialogs/ImageFrameDialog.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/Named.h"
#include "dialogs/PicBackgroundModel.h"
#include "dialogs/PictureFileDialog.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>

namespace ornell {
namespace {

QSpinBox* numberBox(QWidget* parent, int maximum, int value) {
    auto* box = new QSpinBox(parent);
    // The range goes first, so the value is checked against 0..maximum rather than the spin box's
    // default range.
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

// The items of a list in the order of their enumeration.
QComboBox* listBox(QWidget* parent, std::initializer_list<TextKey> items) {
    auto* box = new QComboBox(parent);
    // Each item's text goes through lang, while its position in the list is what parameters casts
    // to the enumeration.
    for (const TextKey item : items) box->addItem(lang(item));
    return box;
}

} // namespace

ImageFrameDialog::ImageFrameDialog(QWidget* parent)
    : QDialog(parent)
    , m_borderWidthBox(named("borderWidthBox", numberBox(this, 100, 20)))
    , m_cornerStyleBox(
          named("cornerStyleBox",
                listBox(this, {TextKey::STR_CORNER_ROUND, TextKey::STR_CORNER_BEVEL,
                               TextKey::STR_CORNER_INNER_ROUND, TextKey::STR_CORNER_INNER_LINE})))
    , m_dashStyleBox(
          named("dashStyleBox",
                listBox(this, {TextKey::STR_DASH_SOLID, TextKey::STR_DASH_DASH,
                               TextKey::STR_DASH_DOT, TextKey::STR_DASH_DASH_DOT,
                               TextKey::STR_DASH_DASH_DOT_DOT, TextKey::STR_DASH_CUSTOM})))
    , m_radiusXBox(named("radiusXBox", numberBox(this, 100, 0)))
    , m_radiusYBox(named("radiusYBox", numberBox(this, 100, 0)))
    , m_colourFillOption(
          named("colourFillOption", new QRadioButton(lang(TextKey::STR_FRAME_COLOR), this)))
    , m_pictureFillOption(
          named("pictureFillOption", new QRadioButton(lang(TextKey::STR_FRAME_IMAGE), this)))
    , m_borderColourButton(named(
          "borderColourButton", new ColourButton(0xFFFFFFFF, lang(TextKey::STR_FRAME_COLOR), this)))
    , m_brushSwatch(named("brushSwatch", new QLabel(this)))
    , m_changeBrushButton(
          named("changeBrushButton", new QPushButton(lang(TextKey::BTN_CHANGE), this)))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this)))
    , m_brush(defaultFillPattern()) {
    setWindowTitle(lang(TextKey::BTN_IMAGE_BOLDER));
    // The colour fill is chosen at start; the two options are sibling radio buttons and so exclude
    // each other.
    m_colourFillOption->setChecked(true);
    m_brushSwatch->setFixedSize(48, 24);
    m_brushSwatch->setFrameShape(QFrame::Box);
    showSwatch(*m_brushSwatch, m_brush);

    auto* form = new QFormLayout;
    form->addRow(lang(TextKey::STR_FRAME_WIDTH), m_borderWidthBox);
    form->addRow(lang(TextKey::STR_FRAME_STYLE), m_dashStyleBox);
    form->addRow(lang(TextKey::STR_CORNER_STYLE), m_cornerStyleBox);
    form->addRow(lang(TextKey::STR_CORNER_X), m_radiusXBox);
    form->addRow(lang(TextKey::STR_CORNER_Y), m_radiusYBox);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(m_colourFillOption);
    colourRow->addWidget(m_borderColourButton);
    colourRow->addStretch();
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_pictureFillOption);
    pictureRow->addWidget(m_brushSwatch);
    pictureRow->addWidget(m_changeBrushButton);
    pictureRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(colourRow);
    layout->addLayout(pictureRow);
    layout->addSpacing(8);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));

    // valueChanged and currentIndexChanged carry a value that renderFrame does not take; it
    // rereads every control instead.
    for (QSpinBox* box : {m_borderWidthBox, m_radiusXBox, m_radiusYBox})
        connect(box, &QSpinBox::valueChanged, this, &ImageFrameDialog::renderFrame);
    for (QComboBox* box : {m_cornerStyleBox, m_dashStyleBox})
        connect(box, &QComboBox::currentIndexChanged, this, &ImageFrameDialog::renderFrame);
    for (QRadioButton* option : {m_colourFillOption, m_pictureFillOption})
        connect(option, &QRadioButton::clicked, this, &ImageFrameDialog::renderFrame);
    connect(m_borderColourButton, &ColourButton::colourChanged, this,
            &ImageFrameDialog::renderFrame);
    connect(m_changeBrushButton, &QPushButton::clicked, this,
            &ImageFrameDialog::chooseBrushPicture);
    // OK goes through the overridden accept, which draws once more before closing.
    connect(m_okButton, &QPushButton::clicked, this, &ImageFrameDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImageFrameDialog::setSourceBitmap(Bitmap32 picture) {
    // Nothing is drawn here; the next renderFrame, from a control change or at the latest when the
    // dialog shows, uses this picture.
    m_source = std::move(picture);
}

FrameParameters ImageFrameDialog::parameters() const {
    FrameParameters p;
    // The result grows by the full width, with the picture placed at half of it. For example,
    // width 20 on a 100 × 80 picture gives a 120 × 100 result with the picture at (10, 10), and a
    // pen 20 wide centred on the outline.
    p.width = m_borderWidthBox->value();
    p.corner = static_cast<CornerStyle>(m_cornerStyleBox->currentIndex());
    // Solid and Custom both get no dash pattern from frameDashPattern, so both draw a solid line.
    p.dash = static_cast<FrameDash>(m_dashStyleBox->currentIndex());
    // frameOutline clamps each radius to half the result's side; two radii of 0 give a plain
    // rectangle.
    p.radiusX = m_radiusXBox->value();
    p.radiusY = m_radiusYBox->value();
    p.useImage = m_pictureFillOption->isChecked();
    // The colour is read even with the picture fill on, because renderImageFrame uses it when the
    // brush is empty.
    p.color = m_borderColourButton->colour();
    p.brush = m_brush;
    return p;
}

void ImageFrameDialog::renderFrame() {
    // An empty source with a width of 0 gives an empty result, and previewChanged is still
    // emitted.
    m_result = renderImageFrame(m_source, parameters());
    emit previewChanged(m_result);
}

void ImageFrameDialog::setBrushPicture(Bitmap32 picture) {
    m_brush = std::move(picture);
    showSwatch(*m_brushSwatch, m_brush);
    // setChecked does not emit clicked, so this render is the one that shows the new fill.
    m_pictureFillOption->setChecked(true);
    renderFrame();
}

void ImageFrameDialog::chooseBrushPicture() {
    // If no picture comes back, the fill stays as it was.
    if (auto picture = askForFillPicture(this)) setBrushPicture(std::move(*picture));
}

void ImageFrameDialog::accept() {
    renderFrame();
    QDialog::accept();
}

void ImageFrameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    renderFrame();
}

} // namespace ornell
