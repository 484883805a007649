/*
 * Runs the resize dialog over a PicResizeModel, with a settable working limit and an optional way
 * to keep the picture at full size. The given picture is kept in m_given while the model holds the
 * working copy. Every edit goes to the model, and showModel copies the result back into the size
 * boxes, the hint, the preview and the enabled state of OK and Resize. The preview is an
 * ImageObject on a DesignView page, zoomed by the slider, and cropping adds a CropFrame there
 * until the cut is made or cancelled. OK, Resize and keep-full-size each close with Accepted, and
 * only keep-full-size skips the model's fit test.
 */
#include "dialogs/PicResizeDialog.h"

#include "dialogs/Named.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "shell/Lang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace ornell {
namespace {

// Size box with the resize range, stepping by 10. showBoxes fills in its value, and
// setWorkingLimit may raise its maximum.
QSpinBox* sizeBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(kResizeBoxMinimum, kResizeBoxMaximum);
    box->setSingleStep(10);
    box->setMinimumWidth(80);
    return box;
}

// A label that names the control beside it, for the eye and for accessibility tools.
QLabel* labelFor(QWidget* control, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

// Puts `size` where the hint text has "%s". With an empty string the marker simply disappears.
QString tooLargeHint(const QString& size) {
    return lang(TextKey::STR_RESIZE_HINT).replace(QStringLiteral("%s"), size);
}

} // namespace

PicResizeDialog::PicResizeDialog(QWidget* parent)
    : QDialog(parent)
    , m_hintLabel(named("hintLabel", new QLabel(tooLargeHint(QString()), this)))
    , m_previewView(named("previewView", new DesignView(this)))
    , m_previewImage(new ImageObject)
    , m_widthBox(named("widthBox", sizeBox(this)))
    , m_heightBox(named("heightBox", sizeBox(this)))
    , m_keepProportionsBox(
          named("keepProportionsBox", new QCheckBox(lang(TextKey::STR_CONSTRAIN_PROPERTY), this)))
    , m_resizeButton(named("resizeButton", new QPushButton(lang(TextKey::BTN_RESIZE), this)))
    , m_rotateLeftButton(
          named("rotateLeftButton", new QPushButton(lang(TextKey::BTN_ROTATE_LEFT), this)))
    , m_rotateRightButton(
          named("rotateRightButton", new QPushButton(lang(TextKey::BTN_ROTATE_RIGHT), this)))
    , m_cropButton(named("cropButton", new QPushButton(lang(TextKey::BTN_CROP), this)))
    , m_zoomLabel(named("zoomLabel", new QLabel(this)))
    , m_zoomSlider(named("zoomSlider", new QSlider(Qt::Horizontal, this)))
    , m_keepFullSizeButton(
          named("keepFullSizeButton", new QPushButton(lang(TextKey::STR_KEEP_FULL_SIZE), this)))
    , m_alwaysFullSizeBox(
          named("alwaysFullSizeBox", new QCheckBox(lang(TextKey::STR_ALWAYS_FULL_SIZE), this)))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this)))
    , m_cropNowButton(named("cropNowButton",
                            new QPushButton(lang(TextKey::BTN_CROP), m_previewView->viewport())))
    , m_cropCancelButton(named("cropCancelButton", new QPushButton(lang(TextKey::BTN_CANCEL),
                                                                   m_previewView->viewport()))) {
    setWindowTitle(lang(TextKey::BTN_RESIZE));
    m_hintLabel->setWordWrap(true);
    m_previewView->setAccessibleName(lang(TextKey::CHK_PREVIEW));
    m_previewView->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_previewView->page()->setSize(kPreviewWidth, kPreviewHeight);
    // The page takes ownership of the image object, and m_previewImage stays as a plain pointer to
    // it.
    m_previewView->page()->addObject(std::unique_ptr<SceneObject>(m_previewImage));
    m_previewImage->setWrapMode(WrapMode::Stretch);
    m_previewImage->setHitTest(false);
    m_keepProportionsBox->setChecked(true);
    // The slider is the zoom in percent, from 5 to 100; zoom() divides it by 100.
    m_zoomSlider->setRange(5, 100);
    m_zoomSlider->setValue(100);
    m_zoomSlider->setMinimumWidth(160);
    // Makes the zoom label name the slider, as labelFor does for the size boxes.
    m_zoomLabel->setBuddy(m_zoomSlider);
    m_okButton->setDefault(true);
    m_rotateLeftButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_rotateRightButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    // Places the crop buttons over the top-right corner of the view, at x 571–701 and 711–831,
    // leaving 10 pixels at the right edge.
    m_cropNowButton->setGeometry(kPreviewWidth - 270, 5, 130, 24);
    m_cropCancelButton->setGeometry(kPreviewWidth - 130, 5, 120, 24);
    m_cropNowButton->hide();
    m_cropCancelButton->hide();
    // The full-size choice stays hidden until offerFullSize is called.
    m_keepFullSizeButton->hide();
    m_alwaysFullSizeBox->hide();

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(labelFor(m_widthBox, lang(TextKey::STR_WIDTH), this));
    sizes->addWidget(m_widthBox);
    sizes->addSpacing(12);
    sizes->addWidget(labelFor(m_heightBox, lang(TextKey::STR_HEIGHT), this));
    sizes->addWidget(m_heightBox);
    sizes->addSpacing(12);
    sizes->addWidget(m_keepProportionsBox);
    sizes->addStretch();
    sizes->addWidget(m_resizeButton);
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_rotateLeftButton);
    tools->addWidget(m_rotateRightButton);
    tools->addWidget(m_cropButton);
    tools->addStretch();
    tools->addWidget(m_zoomLabel);
    tools->addWidget(m_zoomSlider);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_keepFullSizeButton);
    buttons->addWidget(m_alwaysFullSizeBox);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hintLabel);
    layout->addWidget(m_previewView);
    layout->addLayout(tools);
    layout->addLayout(sizes);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // The model takes the typed side. showBoxes then writes both sides back with signals blocked,
    // so this handler is not re-entered.
    connect(m_widthBox, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.setNewWidth(value);
        showBoxes();
    });
    connect(m_heightBox, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.setNewHeight(value);
        showBoxes();
    });
    connect(m_keepProportionsBox, &QCheckBox::toggled, this,
            [this](bool on) { m_model.constrainProportions = on; });
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PicResizeDialog::showZoom);
    connect(m_resizeButton, &QPushButton::clicked, this, &PicResizeDialog::resizePicture);
    // OK goes to the overridden accept, which runs the model's fit test first.
    connect(m_okButton, &QPushButton::clicked, this, &PicResizeDialog::accept);
    connect(m_keepFullSizeButton, &QPushButton::clicked, this, &PicResizeDialog::keepFullSize);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_rotateLeftButton, &QPushButton::clicked, this, [this] { rotate(false); });
    connect(m_rotateRightButton, &QPushButton::clicked, this, [this] { rotate(true); });
    connect(m_cropButton, &QPushButton::clicked, this, &PicResizeDialog::startCrop);
    connect(m_cropNowButton, &QPushButton::clicked, this, &PicResizeDialog::cropNow);
    connect(m_cropCancelButton, &QPushButton::clicked, this, &PicResizeDialog::cancelCrop);
    // Runs once so that the scale factors and the label show 100% before a picture is loaded.
    showZoom();
}

PicResizeDialog::~PicResizeDialog() = default;

void PicResizeDialog::load(const Bitmap32& picture) {
    // Kept unchanged so that keepFullSize can return to it after crops, turns or resizes.
    m_given = picture;
    m_model.load(picture);
    showModel();
}

void PicResizeDialog::setWorkingLimit(int limit) {
    m_model.setWorkingLimit(limit);
    // Boxes reach the limit when it is above kResizeBoxMaximum and keep that maximum otherwise.
    // showModel follows because the hint and the buttons depend on the limit.
    const int maximum = std::max(kResizeBoxMaximum, limit);
    m_widthBox->setMaximum(maximum);
    m_heightBox->setMaximum(maximum);
    showModel();
}

void PicResizeDialog::offerFullSize() {
    m_keepFullSizeButton->show();
    m_alwaysFullSizeBox->show();
}

bool PicResizeDialog::alwaysKeepFullSize() const {
    return m_alwaysFullSizeBox->isChecked();
}

void PicResizeDialog::keepFullSize() {
    // Throws away every edit and restores the picture as it was given.
    m_model.load(m_given);
    m_keptFullSize = true;
    // Calls QDialog::accept directly, skipping the fit test in accept(), so a picture over the
    // limit still closes with Accepted.
    QDialog::accept();
}

void PicResizeDialog::showModel() {
    showBoxes();
    const Bitmap32& preview = m_model.preview();
    setHint(m_model.tooLarge()
                ? tooLargeHint(QStringLiteral("%1x%2").arg(preview.Width()).arg(preview.Height()))
                : lang(TextKey::STR_RESIZE_IMAGE));
    m_previewImage->setBitmap(preview);
    fitPreview();
}

void PicResizeDialog::showBoxes() {
    // Blocked so that the values written here do not return through valueChanged into the model.
    const QSignalBlocker width(m_widthBox), height(m_heightBox);
    m_widthBox->setValue(m_model.newWidth());
    m_heightBox->setValue(m_model.newHeight());
    enableButtons();
}

void PicResizeDialog::enableButtons() {
    const bool fits = m_model.canAccept();
    // OK follows the model's canAccept.
    m_okButton->setEnabled(fits);
    // Resize is enabled only while both boxes are within the working limit: with a limit of 1024,
    // a size of 1200×900 disables it.
    m_resizeButton->setEnabled(m_model.newWidth() <= m_model.workingLimit() &&
                               m_model.newHeight() <= m_model.workingLimit());
}

void PicResizeDialog::setBoxes(int width, int height) {
    m_model.setNewWidth(width);
    m_model.setNewHeight(height);
    showBoxes();
}

void PicResizeDialog::setHint(const QString& text) {
    m_hintLabel->setText(text);
}

QString PicResizeDialog::hint() const {
    return m_hintLabel->text();
}

double PicResizeDialog::zoom() const {
    return m_zoomSlider->value() / 100.0;
}

void PicResizeDialog::fitPreview() {
    const Bitmap32& preview = m_model.preview();
    m_previewImage->setSize(static_cast<float>(preview.Width()),
                            static_cast<float>(preview.Height()));
    const int zoom = fitPreviewZoom(preview.Width(), preview.Height(), kPreviewWidth,
                                    kPreviewHeight, m_zoomSlider->value());
    // A new slider value reaches showZoom through valueChanged. An unchanged value gets the call
    // here, so the new bitmap still gets its scale factors.
    if (zoom != m_zoomSlider->value())
        m_zoomSlider->setValue(zoom);
    else
        showZoom();
    // Centres on both axes even when the image is larger than the view, so a 1000-wide image sits
    // at x = −79.5.
    placeImage(false);
}

void PicResizeDialog::showZoom() {
    const double factor = zoom();
    m_previewImage->setScaleFactors(factor, factor);
    placeImage(true);
    m_zoomLabel->setText(
        QStringLiteral("%1: %2%").arg(lang(TextKey::STR_SCALE)).arg(m_zoomSlider->value()));
}

void PicResizeDialog::placeImage(bool marginWhenLarge) {
    const QRectF shown = m_previewImage->boxInParent();
    const auto place = [&](double shownSide, double viewSide) {
        // With the margin, an image larger than the view is pinned 5 pixels from that edge.
        // Otherwise it is centred: a 400-wide image goes to (841 − 400) / 2 = 220.5.
        return marginWhenLarge && shownSide > viewSide ? 5.0 : (viewSide - shownSide) / 2;
    };
    m_previewImage->setPos(place(shown.width(), kPreviewWidth),
                           place(shown.height(), kPreviewHeight));
}

void PicResizeDialog::resizePicture() {
    const bool fits = m_model.resize();
    showModel();
    // Uses QDialog::accept so the override's check is not run again after resize() has already
    // reported a fit.
    if (fits) QDialog::accept();
}

void PicResizeDialog::accept() {
    // Read before ok(), so it reflects the model as it stood before ok() acted on it.
    const bool resized = m_model.tooLarge() || m_model.sizeChanged();
    const bool fits = m_model.ok();
    if (resized) showModel();
    if (fits) QDialog::accept();
}

void PicResizeDialog::rotate(bool clockwise) {
    // With no picture there is nothing to turn.
    if (m_model.preview().Empty()) return;
    m_model.rotate(clockwise);
    showModel();
}

void PicResizeDialog::startCrop() {
    // Clicking crop while a frame is open cancels it instead, so the button works as a toggle.
    if (m_cropFrame) {
        cancelCrop();
        return;
    }
    fitPreview();
    const QRectF shown = m_previewImage->boxInParent();
    auto frame = std::make_unique<CropFrame>();
    // The frame starts as the top-left quarter of the fitted image and is bounded by it. For a
    // 600×300 image at (120.5, 45), the frame is 300×150 from that corner.
    frame->setFrameRect(QRectF(shown.topLeft(), shown.size() / 2));
    frame->setBounds(shown);
    m_cropFrame = static_cast<CropFrame*>(m_previewView->page()->addObject(std::move(frame)));
    m_cropNowButton->show();
    m_cropCancelButton->show();
    m_cropNowButton->raise();
    m_cropCancelButton->raise();
}

void PicResizeDialog::cancelCrop() {
    // Resetting the pointer makes cropping() false. With no frame open, the rest only hides
    // widgets and repaints.
    delete m_cropFrame;
    m_cropFrame = nullptr;
    m_cropNowButton->hide();
    m_cropCancelButton->hide();
    // The full-size choice is hidden as well, so it is gone after any crop, whether cut or
    // cancelled.
    m_keepFullSizeButton->hide();
    m_alwaysFullSizeBox->hide();
    m_previewView->refresh();
}

void PicResizeDialog::cropNow() {
    if (!m_cropFrame) return;
    // cutOutFrame turns the frame's view rectangle into picture pixels using the image position
    // and the zoom. The piece replaces the model's picture, while m_given keeps the uncut one.
    m_model.load(
        cutOutFrame(m_model.preview(), m_cropFrame->frameRect(), m_previewImage->pos(), zoom()));
    cancelCrop();
    showModel();
}

} // namespace ornell
