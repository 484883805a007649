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

QSpinBox* SizeBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(kResizeBoxMinimum, kResizeBoxMaximum);
    box->setSingleStep(10);
    box->setMinimumWidth(80);
    return box;
}

QString TooLargeHint(const QString& size) {
    return Lang(TextKey::STR_RESIZE_HINT).replace(QStringLiteral("%s"), size);
}

} // namespace

PicResizeDialog::PicResizeDialog(QWidget* parent)
    : QDialog(parent)
    , txtResizeHint(new QLabel(TooLargeHint(QString()), this))
    , vgPreivew(new DesignView(this))
    , imgPreview(new ImageObject)
    , edtNewWidth(SizeBox(this))
    , edtNewHeight(SizeBox(this))
    , chkConstrainProperty(new QCheckBox(Lang(TextKey::STR_CONSTRAIN_PROPERTY), this))
    , btnResize(new QPushButton(Lang(TextKey::BTN_RESIZE), this))
    , btnRoateLeft(new QPushButton(Lang(TextKey::BTN_ROTATE_LEFT), this))
    , btnRotateRight(new QPushButton(Lang(TextKey::BTN_ROTATE_RIGHT), this))
    , btnCropImage(new QPushButton(Lang(TextKey::BTN_CROP), this))
    , lblScale(new QLabel(this))
    , trackScale(new QSlider(Qt::Horizontal, this))
    , btnOK(new QPushButton(Lang(TextKey::BTN_OK), this))
    , btnCancel(new QPushButton(Lang(TextKey::BTN_CANCEL), this))
    , btnCropNow(new QPushButton(Lang(TextKey::BTN_CROP), vgPreivew->viewport()))
    , btnCropCancel(new QPushButton(Lang(TextKey::BTN_CANCEL), vgPreivew->viewport())) {
    setWindowTitle(Lang(TextKey::BTN_RESIZE));
    txtResizeHint->setWordWrap(true);
    vgPreivew->setFixedSize(kPreviewWidth, kPreviewHeight);
    vgPreivew->Page()->SetSize(kPreviewWidth, kPreviewHeight);
    vgPreivew->Page()->AddObject(std::unique_ptr<SceneObject>(imgPreview));
    imgPreview->setWrapMode(WrapMode::Stretch);
    imgPreview->SetHitTest(false);
    chkConstrainProperty->setChecked(true);
    trackScale->setRange(5, 100);
    trackScale->setValue(100);
    trackScale->setMinimumWidth(160);
    btnOK->setDefault(true);
    btnRoateLeft->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnRotateRight->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnCropNow->setGeometry(kPreviewWidth - 270, 5, 130, 24);
    btnCropCancel->setGeometry(kPreviewWidth - 130, 5, 120, 24);
    btnCropNow->hide();
    btnCropCancel->hide();

    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel(Lang(TextKey::STR_WIDTH), this));
    sizes->addWidget(edtNewWidth);
    sizes->addSpacing(12);
    sizes->addWidget(new QLabel(Lang(TextKey::STR_HEIGHT), this));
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

    connect(edtNewWidth, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.SetNewWidth(value);
        ShowBoxes();
    });
    connect(edtNewHeight, &QSpinBox::valueChanged, this, [this](int value) {
        m_model.SetNewHeight(value);
        ShowBoxes();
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
    trackScaleChange();
}

PicResizeDialog::~PicResizeDialog() = default;

void PicResizeDialog::Load(const Bitmap32& picture) {
    m_model.Load(picture);
    ShowModel();
}

void PicResizeDialog::ShowModel() {
    ShowBoxes();
    const Bitmap32& preview = m_model.Preview();
    SetHint(m_model.TooLarge()
                ? TooLargeHint(QStringLiteral("%1x%2").arg(preview.Width()).arg(preview.Height()))
                : Lang(TextKey::STR_RESIZE_IMAGE));
    imgPreview->SetBitmap(preview);
    FitPreview();
}

void PicResizeDialog::ShowBoxes() {
    const QSignalBlocker width(edtNewWidth), height(edtNewHeight);
    edtNewWidth->setValue(m_model.NewWidth());
    edtNewHeight->setValue(m_model.NewHeight());
}

void PicResizeDialog::SetBoxes(int width, int height) {
    m_model.SetNewWidth(width);
    m_model.SetNewHeight(height);
    ShowBoxes();
}

void PicResizeDialog::SetHint(const QString& text) {
    txtResizeHint->setText(text);
}

QString PicResizeDialog::Hint() const {
    return txtResizeHint->text();
}

double PicResizeDialog::Zoom() const {
    return trackScale->value() / 100.0;
}

void PicResizeDialog::FitPreview() {
    const Bitmap32& preview = m_model.Preview();
    imgPreview->SetSize(static_cast<float>(preview.Width()), static_cast<float>(preview.Height()));
    const int zoom = FitPreviewZoom(preview.Width(), preview.Height(), kPreviewWidth,
                                    kPreviewHeight, trackScale->value());
    if (zoom != trackScale->value())
        trackScale->setValue(zoom);
    else
        trackScaleChange();
    PlaceImage(false);
}

void PicResizeDialog::trackScaleChange() {
    const double zoom = Zoom();
    imgPreview->SetScale(zoom, zoom);
    PlaceImage(true);
    lblScale->setText(
        QStringLiteral("%1: %2%").arg(Lang(TextKey::STR_SCALE)).arg(trackScale->value()));
}

void PicResizeDialog::PlaceImage(bool marginWhenLarge) {
    const QRectF shown = imgPreview->BoxInParent();
    const auto place = [&](double shownSide, double viewSide) {
        return marginWhenLarge && shownSide > viewSide ? 5.0 : (viewSide - shownSide) / 2;
    };
    imgPreview->setPos(place(shown.width(), kPreviewWidth), place(shown.height(), kPreviewHeight));
}

void PicResizeDialog::btnResizeClick() {
    const bool fits = m_model.Resize();
    ShowModel();
    if (fits) accept();
}

void PicResizeDialog::btnOKClick() {
    const bool resized = m_model.TooLarge() || m_model.SizeChanged();
    const bool fits = m_model.Ok();
    if (resized) ShowModel();
    if (fits) accept();
}

void PicResizeDialog::btnRotateClick(bool clockwise) {
    if (m_model.Preview().Empty()) return;
    m_model.Rotate(clockwise);
    ShowModel();
}

void PicResizeDialog::btnCropImageClick() {
    if (m_cropFrame) {
        btnCropCancelClick();
        return;
    }
    FitPreview();
    const QRectF shown = imgPreview->BoxInParent();
    auto frame = std::make_unique<CropFrame>();
    frame->SetFrameRect(QRectF(shown.topLeft(), shown.size() / 2));
    frame->SetBounds(shown);
    m_cropFrame = static_cast<CropFrame*>(vgPreivew->Page()->AddObject(std::move(frame)));
    btnCropNow->show();
    btnCropCancel->show();
    btnCropNow->raise();
    btnCropCancel->raise();
}

void PicResizeDialog::btnCropCancelClick() {
    delete m_cropFrame;
    m_cropFrame = nullptr;
    btnCropNow->hide();
    btnCropCancel->hide();
    vgPreivew->Repaint();
}

void PicResizeDialog::btnCropNowClick() {
    if (!m_cropFrame) return;
    m_model.Load(
        CutOutFrame(m_model.Preview(), m_cropFrame->FrameRect(), imgPreview->pos(), Zoom()));
    btnCropCancelClick();
    ShowModel();
}

} // namespace ornell
