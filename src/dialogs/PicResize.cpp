/*
 * Runs the resize dialog over a PicResizeModel, which holds the working picture and the proposed
 * size. Every edit (typing a size, resizing, turning or cropping) goes to the model first, and
 * showModel then copies its state back into the boxes, the hint and the preview. The preview is an
 * ImageObject on a DesignView page, scaled by the zoom slider and either centred or pinned near
 * the corner. Cropping adds a CropFrame to that page and shows two buttons over the view until the
 * cut is made or cancelled. Resize and OK close the dialog only when the model reports that the
 * picture fits.
 */
#include "dialogs/PicResize.h"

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

namespace ornell {
namespace {

// Size box with the resize range, stepping by 10. It is created without a value; showBoxes fills
// one in from the model.
QSpinBox* sizeBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(kResizeBoxMinimum, kResizeBoxMaximum);
    box->setSingleStep(10);
    box->setMinimumWidth(80);
    return box;
}

// Puts `size` where the hint text has "%s". With an empty string the marker simply disappears.
QString tooLargeHint(const QString& size) {
    return lang(TextKey::STR_RESIZE_HINT).replace(QStringLiteral("%s"), size);
}

} // namespace

PicResizeDialog::PicResizeDialog(QWidget* parent)
    : QDialog(parent)
    , txtResizeHint(new QLabel(tooLargeHint(QString()), this))
    , vgPreivew(new DesignView(this))
    , imgPreview(new ImageObject)
    , edtNewWidth(sizeBox(this))
    , edtNewHeight(sizeBox(this))
    , chkConstrainProperty(new QCheckBox(lang(TextKey::STR_CONSTRAIN_PROPERTY), this))
    , btnResize(new QPushButton(lang(TextKey::BTN_RESIZE), this))
    , btnRoateLeft(new QPushButton(lang(TextKey::BTN_ROTATE_LEFT), this))
    , btnRotateRight(new QPushButton(lang(TextKey::BTN_ROTATE_RIGHT), this))
    , btnCropImage(new QPushButton(lang(TextKey::BTN_CROP), this))
    , lblScale(new QLabel(this))
    , trackScale(new QSlider(Qt::Horizontal, this))
    , btnOK(new QPushButton(lang(TextKey::BTN_OK), this))
    , btnCancel(new QPushButton(lang(TextKey::BTN_CANCEL), this))
    , btnCropNow(new QPushButton(lang(TextKey::BTN_CROP), vgPreivew->viewport()))
    , btnCropCancel(new QPushButton(lang(TextKey::BTN_CANCEL), vgPreivew->viewport())) {
    setWindowTitle(lang(TextKey::BTN_RESIZE));
    txtResizeHint->setWordWrap(true);
    vgPreivew->setFixedSize(kPreviewWidth, kPreviewHeight);
    vgPreivew->page()->setSize(kPreviewWidth, kPreviewHeight);
    // The page takes ownership of the image object, and imgPreview stays as a plain pointer to it.
    vgPreivew->page()->addObject(std::unique_ptr<SceneObject>(imgPreview));
    imgPreview->setWrapMode(WrapMode::Stretch);
    imgPreview->setHitTest(false);
    chkConstrainProperty->setChecked(true);
    // The slider is the zoom in percent, from 5 to 100; zoom() divides it by 100.
    trackScale->setRange(5, 100);
    trackScale->setValue(100);
    trackScale->setMinimumWidth(160);
    btnOK->setDefault(true);
    btnRoateLeft->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnRotateRight->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    // Places the crop buttons over the top-right corner of the view, at x 571–701 and 711–831.
    // That leaves 10 pixels at the right of the 841-wide preview.
    btnCropNow->setGeometry(kPreviewWidth - 270, 5, 130, 24);
    btnCropCancel->setGeometry(kPreviewWidth - 130, 5, 120, 24);
    btnCropNow->hide();
    btnCropCancel->hide();

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel(lang(TextKey::STR_WIDTH), this));
    sizes->addWidget(edtNewWidth);
    sizes->addSpacing(12);
    sizes->addWidget(new QLabel(lang(TextKey::STR_HEIGHT), this));
    sizes->addWidget(edtNewHeight);
    sizes->addSpacing(12);
    sizes->addWidget(chkConstrainProperty);
    sizes->addStretch();
    sizes->addWidget(btnResize);
    auto* tools = new QHBoxLayout;
    tools->addWidget(btnRoateLeft);
    tools->addWidget(btnRotateRight);
    tools->addWidget(btnCropImage);
    tools->addStretch();
    tools->addWidget(lblScale);
    tools->addWidget(trackScale);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtResizeHint);
    layout->addWidget(vgPreivew);
    layout->addLayout(tools);
    layout->addLayout(sizes);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // The model takes the typed side first. showBoxes then writes back both sides as the model now
    // holds them, and its signal blockers keep that write from re-entering this handler.
    connect(edtNewWidth, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.setNewWidth(value);
        showBoxes();
    });
    connect(edtNewHeight, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.setNewHeight(value);
        showBoxes();
    });
    connect(chkConstrainProperty, &QCheckBox::toggled, this,
            [this](bool on) { m_model.constrainProportions = on; });
    connect(trackScale, &QSlider::valueChanged, this, [this] { trackScaleChange(); });
    connect(btnResize, &QPushButton::clicked, this, [this] { btnResizeClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnRoateLeft, &QPushButton::clicked, this, [this] { btnRotateClick(false); });
    connect(btnRotateRight, &QPushButton::clicked, this, [this] { btnRotateClick(true); });
    connect(btnCropImage, &QPushButton::clicked, this, [this] { btnCropImageClick(); });
    connect(btnCropNow, &QPushButton::clicked, this, [this] { btnCropNowClick(); });
    connect(btnCropCancel, &QPushButton::clicked, this, [this] { btnCropCancelClick(); });
    // Runs once so that the scale factors and the label show 100% before any picture is loaded.
    trackScaleChange();
}

PicResizeDialog::~PicResizeDialog() = default;

void PicResizeDialog::load(const Bitmap32& picture) {
    m_model.load(picture);
    showModel();
}

void PicResizeDialog::showModel() {
    showBoxes();
    const Bitmap32& preview = m_model.preview();
    // A picture still over the limit gets its size in the hint, such as "1600x1200"; otherwise the
    // hint shows the plain resize text.
    setHint(m_model.tooLarge()
                ? tooLargeHint(QStringLiteral("%1x%2").arg(preview.Width()).arg(preview.Height()))
                : lang(TextKey::STR_RESIZE_IMAGE));
    imgPreview->setBitmap(preview);
    fitPreview();
}

void PicResizeDialog::showBoxes() {
    // Blocked so that the values written here do not come back through valueChanged into the
    // model.
    const QSignalBlocker width(edtNewWidth), height(edtNewHeight);
    edtNewWidth->setValue(m_model.newWidth());
    edtNewHeight->setValue(m_model.newHeight());
}

void PicResizeDialog::setBoxes(int width, int height) {
    m_model.setNewWidth(width);
    m_model.setNewHeight(height);
    showBoxes();
}

void PicResizeDialog::setHint(const QString& text) {
    txtResizeHint->setText(text);
}

QString PicResizeDialog::hint() const {
    return txtResizeHint->text();
}

double PicResizeDialog::zoom() const {
    return trackScale->value() / 100.0;
}

void PicResizeDialog::fitPreview() {
    const Bitmap32& preview = m_model.preview();
    imgPreview->setSize(static_cast<float>(preview.Width()), static_cast<float>(preview.Height()));
    // The fitted zoom is worked out from the picture size, the fixed view size and the current
    // slider value.
    const int zoom = fitPreviewZoom(preview.Width(), preview.Height(), kPreviewWidth,
                                    kPreviewHeight, trackScale->value());
    // A new slider value reaches trackScaleChange through valueChanged. When the value is
    // unchanged the call is made here instead, so the new bitmap still gets its scale factors.
    if (zoom != trackScale->value())
        trackScale->setValue(zoom);
    else
        trackScaleChange();
    // Centres on both axes even when the image is larger than the view, so a 1000-wide image sits
    // at x = −79.5.
    placeImage(false);
}

void PicResizeDialog::trackScaleChange() {
    const double factor = zoom();
    imgPreview->setScaleFactors(factor, factor);
    placeImage(true);
    lblScale->setText(
        QStringLiteral("%1: %2%").arg(lang(TextKey::STR_SCALE)).arg(trackScale->value()));
}

void PicResizeDialog::placeImage(bool marginWhenLarge) {
    const QRectF shown = imgPreview->boxInParent();
    const auto place = [&](double shownSide, double viewSide) {
        // With the margin, an image larger than the view is pinned 5 pixels from that edge instead
        // of being centred. Otherwise it is centred: a 400-wide image goes to (841 − 400) / 2 =
        // 220.5.
        return marginWhenLarge && shownSide > viewSide ? 5.0 : (viewSide - shownSide) / 2;
    };
    imgPreview->setPos(place(shown.width(), kPreviewWidth), place(shown.height(), kPreviewHeight));
}

void PicResizeDialog::btnResizeClick() {
    // The view is refreshed either way; the dialog closes only when resize() reports a fit.
    const bool fits = m_model.resize();
    showModel();
    if (fits) accept();
}

void PicResizeDialog::btnOKClick() {
    // Read before ok(), so it reflects the model as it stood before ok() acted on it.
    const bool resized = m_model.tooLarge() || m_model.sizeChanged();
    const bool fits = m_model.ok();
    if (resized) showModel();
    if (fits) accept();
}

void PicResizeDialog::btnRotateClick(bool clockwise) {
    // With no picture there is nothing to turn.
    if (m_model.preview().Empty()) return;
    m_model.rotate(clockwise);
    showModel();
}

void PicResizeDialog::btnCropImageClick() {
    // Clicking crop while a frame is open cancels it instead, so the button works as a toggle.
    if (m_cropFrame) {
        btnCropCancelClick();
        return;
    }
    // Fits the preview first, so the frame is laid over the image as it will be shown.
    fitPreview();
    const QRectF shown = imgPreview->boxInParent();
    auto frame = std::make_unique<CropFrame>();
    // The frame starts as the top-left quarter of the shown image and is bounded by it. For a
    // 600×300 image at (120.5, 45), the frame is 300×150 from that corner.
    frame->setFrameRect(QRectF(shown.topLeft(), shown.size() / 2));
    frame->setBounds(shown);
    m_cropFrame = static_cast<CropFrame*>(vgPreivew->page()->addObject(std::move(frame)));
    btnCropNow->show();
    btnCropCancel->show();
    // Raised so the buttons sit on top of the other widgets in the viewport.
    btnCropNow->raise();
    btnCropCancel->raise();
}

void PicResizeDialog::btnCropCancelClick() {
    // Resetting the pointer makes cropping() false. With no frame open, this only hides the
    // buttons and repaints.
    delete m_cropFrame;
    m_cropFrame = nullptr;
    btnCropNow->hide();
    btnCropCancel->hide();
    vgPreivew->refresh();
}

void PicResizeDialog::btnCropNowClick() {
    if (!m_cropFrame) return;
    // cutOutFrame turns the frame's view rectangle into picture pixels using the image position
    // and the zoom. The cut piece becomes the model's picture, so later turns and resizes start
    // from it.
    m_model.load(
        cutOutFrame(m_model.preview(), m_cropFrame->frameRect(), imgPreview->pos(), zoom()));
    btnCropCancelClick();
    showModel();
}

} // namespace ornell
