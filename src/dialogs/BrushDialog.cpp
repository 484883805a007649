/*
 * Runs a beautify brush in a workspace window. The sliders and tool buttons set the brush, and the
 * view's stroke signals reach it through strokeAt, whose dirty rectangle becomes pictureChanged.
 * On load the alpha is dropped and the picture is kept as the start, which Reset copies back.
 * rebuildBrush replaces the brush and sets it to every control, so each setter must allow for
 * there being no brush yet. The size also drives the view's outline, with or without a brush.
 */
#include "dialogs/BrushDialog.h"

#include "dialogs/BrushPoints.h"
#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/PictureView.h"
#include "rasterqt/BitmapImage.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace ornell {
namespace {

// The largest tip (200 pixels across) shown at half its size.
constexpr int kTipPreviewSide = EffectBrush::kMaxSize;

// A checkable tool button whose text and hint are both the caption; being checkable lets the
// button group make the two tools exclusive.
QToolButton* toolButton(const char* role, TextKey caption, QWidget* parent) {
    auto* button = named(role, new QToolButton(parent));
    button->setText(lang(caption));
    button->setToolTip(lang(caption));
    button->setCheckable(true);
    return button;
}

} // namespace

BrushDialog::BrushDialog(TextKey title, int size, int feather, QWidget* parent)
    : WorkspaceDialog(title, parent)
    , m_brushButton(toolButton("brushButton", TextKey::STR_BRUSH, this))
    , m_eraserButton(toolButton("eraserButton", TextKey::STR_ERASER, this))
    , m_sizeSlider(new ParameterSlider(lang(TextKey::STR_BRUSH_SIZE), EffectBrush::kMinSize,
                                       EffectBrush::kMaxSize, size, false, this))
    , m_featherSlider(new ParameterSlider(lang(TextKey::STR_FEATHER), EffectBrush::kMinFeather,
                                          EffectBrush::kMaxFeather, feather, false, this))
    , m_tipPreview(named("brushPreview", new QLabel(this)))
    , m_resetButton(named("resetButton", new QPushButton(lang(TextKey::BTN_RESET), this))) {
    m_sizeSlider->setRole(QStringLiteral("size"));
    m_featherSlider->setRole(QStringLiteral("feather"));
    m_tipPreview->setAccessibleName(lang(TextKey::CHK_PREVIEW));
    m_tipPreview->setFixedSize(kTipPreviewSide, kTipPreviewSide);
    m_tipPreview->setAlignment(Qt::AlignCenter);
    auto* tools = new QButtonGroup(this);
    tools->addButton(m_brushButton);
    tools->addButton(m_eraserButton);
    // Checked before the toggled connection below is made, so takeMode does not run here, and no
    // brush exists yet anyway.
    m_brushButton->setChecked(true);

    for (QWidget* control :
         std::initializer_list<QWidget*>{m_brushButton, m_eraserButton, m_sizeSlider,
                                         m_featherSlider, m_tipPreview, m_resetButton})
        controls()->addWidget(control);

    connect(m_brushButton, &QToolButton::toggled, this, &BrushDialog::takeMode);
    connect(m_sizeSlider, &ParameterSlider::changed, this, &BrushDialog::takeSize);
    connect(m_featherSlider, &ParameterSlider::changed, this, &BrushDialog::takeFeather);
    connect(m_resetButton, &QPushButton::clicked, this, &BrushDialog::reset);
    connect(view(), &PictureView::strokeStarted, this,
            [this](QPointF point) { strokeAt(point, true); });
    connect(view(), &PictureView::strokeMoved, this,
            [this](QPointF point) { strokeAt(point, false); });
    // Guarded like every handler here, since the brush exists only once rebuildBrush has run.
    connect(view(), &PictureView::strokeEnded, this, [this] {
        if (m_brush) m_brush->release();
    });
    view()->setBrushSize(size);
    nameControlsForAccessibility(this);
}

void BrushDialog::addControl(QWidget* control) {
    controls()->insertWidget(controls()->indexOf(m_resetButton), control);
}

// The alpha is dropped before the start copy is taken, so Reset also restores a picture without
// alpha.
void BrushDialog::pictureLoaded() {
    editablePicture().DropAlpha();
    m_start = workPicture();
    rebuildBrush();
    showWholePicture();
}

void BrushDialog::showWholePicture() {
    emit pictureChanged(QRect(0, 0, workPicture().Width(), workPicture().Height()));
}

// The old brush is freed before the new one is made on the same picture, so at most one brush
// works on it at a time. The whole picture is repainted afterwards because Reset may have replaced
// it.
void BrushDialog::rebuildBrush() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_brush.reset();
    m_brush = makeBrush(editablePicture());
    m_brush->setSize(m_sizeSlider->value());
    m_brush->setFeather(m_featherSlider->value());
    takeMode();
    showTip();
    QGuiApplication::restoreOverrideCursor();
    showWholePicture();
}

// Checking the brush button may run takeMode on the old brush; rebuildBrush then sets the mode
// again on the new one.
void BrushDialog::reset() {
    editablePicture() = m_start;
    m_brushButton->setChecked(true);
    rebuildBrush();
}

// The view's outline follows the size even before a brush exists.
void BrushDialog::takeSize(int size) {
    view()->setBrushSize(size);
    if (!m_brush) return;
    m_brush->setSize(size);
    showTip();
}

void BrushDialog::takeFeather(int feather) {
    if (!m_brush) return;
    m_brush->setFeather(feather);
    showTip();
}

void BrushDialog::takeMode() {
    if (m_brush)
        m_brush->setMode(m_brushButton->isChecked() ? BrushMode::Brush : BrushMode::Eraser);
}

// Only called with a brush present. The tip picture is 2 × size square and is scaled to fit the
// label: size 50 gives 100 pixels, shown doubled to 200.
void BrushDialog::showTip() {
    const Bitmap32 tip = BrushPreviewPicture(m_brush->size(), m_brush->feather());
    m_tipPreview->setPixmap(
        QPixmap::fromImage(ToQImage(tip))
            .scaled(m_tipPreview->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

// Floors the view point to its pixel. The start of a stroke presses there and later points move to
// it, and each call returns the area it changed.
void BrushDialog::strokeAt(QPointF point, bool starting) {
    if (!m_brush) return;
    const Point pixel = PixelAt(point);
    changed(starting ? m_brush->press(pixel.x, pixel.y) : m_brush->moveTo(pixel.x, pixel.y));
}

// An empty area emits nothing, so no repaint is asked for.
void BrushDialog::changed(const Rect& area) {
    if (!area.IsEmpty()) emit pictureChanged(ToQRect(area));
}

} // namespace ornell
