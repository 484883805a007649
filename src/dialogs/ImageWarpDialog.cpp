/*
 * Builds the warp window's controls and turns them into WarpBrushSettings for the engine, the mesh
 * preview and the view's brush size. The view's stroke signals are routed to press, move and
 * release. For the held tools a timer calls repeatStamp() at the rate's pace. An engine is made
 * for each loaded picture; before that, every action returns at once. Each non-empty changed
 * rectangle is emitted as pictureChanged.
 */
#include "dialogs/ImageWarpDialog.h"

#include "dialogs/BrushPoints.h"
#include "dialogs/ImageWarpMeshPreview.h"
#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/PictureView.h"
#include "shell/KeyboardAccess.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

namespace ornell {
namespace {

// The timer interval is kSlowestInterval − rate milliseconds: the start value 350 gives 50 ms and
// the maximum 399 gives 1 ms. Rate 0 stops the timer.
constexpr int kMaxRate = 399;
constexpr int kStartRate = 350;
constexpr int kSlowestInterval = 400;

// The caption of the tool's parameter: what it means for that tool.
TextKey ParameterCaption(WarpTool tool) {
    switch (tool) {
    case WarpTool::ZoomIn:
    case WarpTool::ZoomOut:
        return TextKey::STR_Softness;
    case WarpTool::TwirlClockwise:
    case WarpTool::TwirlCounterClockwise:
        return TextKey::STR_Strength;
    case WarpTool::Flower:
        return TextKey::STR_Leaves;
    case WarpTool::Warp:
        break;
    }
    return TextKey::STR_Param;
}

} // namespace

ImageWarpDialog::ImageWarpDialog(QWidget* parent)
    : WorkspaceDialog(TextKey::BTN_IMAGE_WRAP, parent)
    , m_toolBox(named("toolBox", new QComboBox(this)))
    , m_meshPreview(named("meshPreview", new ImageWarpMeshPreview(this)))
    , m_undoButton(named("undoButton", new QPushButton(lang(TextKey::BTN_UNDO), this)))
    , m_resetButton(named("resetButton", new QPushButton(lang(TextKey::BTN_RESET), this)))
    , m_timer(new QTimer(this)) {
    const WarpBrushSettings start;
    // Each slider starts at its WarpBrushSettings default, so settings() equals the defaults at
    // first.
    const auto slider = [this](TextKey caption, const char* role, int minimum, int maximum,
                               int value) {
        auto* control = new ParameterSlider(lang(caption), minimum, maximum, value, false, this);
        control->setRole(QString::fromLatin1(role));
        return control;
    };
    m_sizeSlider = slider(TextKey::STR_SIZE, "size", WarpBrushSettings::kMinSize,
                          WarpBrushSettings::kMaxSize, start.size);
    m_pressureSlider = slider(TextKey::STR_PRESSURE, "pressure", 0, WarpBrushSettings::kMaxPercent,
                              start.pressure);
    m_featherSlider =
        slider(TextKey::STR_FEATHER, "feather", 0, WarpBrushSettings::kMaxPercent, start.feather);
    m_pinchSlider = slider(TextKey::STR_PINCH, "pinch", WarpBrushSettings::kMinPinch,
                           WarpBrushSettings::kMaxPercent, start.pinch);
    m_parameterSlider =
        slider(TextKey::STR_Param, "parameter", 0, WarpBrushSettings::kMaxPercent, start.parameter);
    m_rateSlider = slider(TextKey::STR_RATE, "rate", 0, kMaxRate, kStartRate);
    m_scaleSlider =
        slider(TextKey::STR_SCALE, "scale", ImageWarp::kMinScale, ImageWarp::kMaxScale, 100);

    const QString twirl = lang(TextKey::STR_TWIRL);
    // Items must follow the WarpTool order, because settings() casts the current index straight to
    // WarpTool.
    m_toolBox->addItems({lang(TextKey::STR_WARP), lang(TextKey::STR_ZOOMIN),
                         lang(TextKey::STR_ZOOMOUT), twirl + QStringLiteral(" CW"),
                         twirl + QStringLiteral(" CCW"), lang(TextKey::STR_FLOWER)});
    m_toolBox->setAccessibleName(lang(TextKey::STR_MODE));

    auto* grid = new QGridLayout;
    grid->addWidget(m_toolBox, 0, 0);
    grid->addWidget(m_sizeSlider, 0, 1);
    grid->addWidget(m_pressureSlider, 0, 2);
    grid->addWidget(m_featherSlider, 0, 3);
    grid->addWidget(m_pinchSlider, 1, 0);
    grid->addWidget(m_parameterSlider, 1, 1);
    grid->addWidget(m_rateSlider, 1, 2);
    grid->addWidget(m_scaleSlider, 1, 3);
    controls()->addWidget(m_meshPreview);
    controls()->addLayout(grid, 1);
    controls()->addWidget(m_undoButton);
    controls()->addWidget(m_resetButton);

    for (ParameterSlider* setting :
         {m_sizeSlider, m_pressureSlider, m_featherSlider, m_pinchSlider, m_parameterSlider})
        connect(setting, &ParameterSlider::changed, this, &ImageWarpDialog::takeSettings);
    connect(m_toolBox, &QComboBox::currentIndexChanged, this, &ImageWarpDialog::takeSettings);
    connect(m_rateSlider, &ParameterSlider::changed, this, &ImageWarpDialog::takeRate);
    connect(m_scaleSlider, &ParameterSlider::changed, this, &ImageWarpDialog::takeScale);
    connect(m_undoButton, &QPushButton::clicked, this, &ImageWarpDialog::undoStroke);
    connect(m_resetButton, &QPushButton::clicked, this, &ImageWarpDialog::reset);
    // The timer may run between strokes; repeatStamp() then returns an empty rectangle, which
    // changed() ignores.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_warp) changed(m_warp->repeatStamp());
    });
    connect(view(), &PictureView::strokeStarted, this,
            [this](QPointF point) { strokeAt(point, true); });
    connect(view(), &PictureView::strokeMoved, this,
            [this](QPointF point) { strokeAt(point, false); });
    // Undo becomes enabled only once release() has kept a record.
    connect(view(), &PictureView::strokeEnded, this, [this] {
        if (m_warp) m_warp->release();
        m_undoButton->setEnabled(m_warp && m_warp->canUndo());
    });
    m_undoButton->setEnabled(false);
    takeSettings();
    nameControlsForAccessibility(this);
}

ImageWarpDialog::~ImageWarpDialog() = default;

void ImageWarpDialog::pictureLoaded() {
    // A new picture replaces the engine, and with it the field and the undo records. Setting the
    // slider to 100 changes nothing in the new engine, which starts at 100.
    m_warp = std::make_unique<ImageWarp>(editablePicture());
    m_scaleSlider->setValue(100);
    takeSettings();
    m_undoButton->setEnabled(false);
}

WarpBrushSettings ImageWarpDialog::settings() const {
    WarpBrushSettings settings;
    // currentIndex() is −1 when nothing is selected, which is read as Warp.
    settings.tool = static_cast<WarpTool>(std::max(0, m_toolBox->currentIndex()));
    settings.size = m_sizeSlider->value();
    settings.pressure = m_pressureSlider->value();
    settings.feather = m_featherSlider->value();
    settings.pinch = m_pinchSlider->value();
    settings.parameter = m_parameterSlider->value();
    return settings;
}

void ImageWarpDialog::takeSettings() {
    const WarpBrushSettings chosen = settings();
    // The parameter and the rate only matter for tools that act while the brush is held still.
    const bool held = chosen.tool != WarpTool::Warp;
    m_parameterSlider->setEnabled(held);
    m_rateSlider->setEnabled(held);
    m_parameterSlider->setCaption(lang(ParameterCaption(chosen.tool)));
    // Restarts or stops the timer to suit the new tool.
    takeRate();
    view()->setBrushSize(chosen.size);
    m_meshPreview->setBrush(chosen);
    if (m_warp) m_warp->setBrush(chosen);
}

void ImageWarpDialog::takeRate() {
    const int rate = m_rateSlider->value();
    if (settings().tool == WarpTool::Warp || rate == 0) {
        m_timer->stop();
        return;
    }
    m_timer->start(kSlowestInterval - rate);
}

void ImageWarpDialog::takeScale(int percent) {
    if (m_warp) changed(m_warp->setScale(percent));
}

void ImageWarpDialog::strokeAt(QPointF point, bool starting) {
    if (!m_warp) return;
    // A press only starts the stroke; drawing begins with the first move.
    const Point pixel = PixelAt(point);
    if (starting)
        m_warp->press(pixel.x, pixel.y);
    else
        changed(m_warp->moveTo(pixel.x, pixel.y));
}

void ImageWarpDialog::undoStroke() {
    if (!m_warp) return;
    changed(m_warp->undo());
    m_undoButton->setEnabled(m_warp->canUndo());
}

void ImageWarpDialog::reset() {
    if (!m_warp) return;
    changed(m_warp->reset());
    // reset() has set the engine's scale to 100; the blocker keeps the slider's changed signal
    // from calling takeScale() again.
    const QSignalBlocker quiet(m_scaleSlider);
    m_scaleSlider->setValue(m_warp->scale());
    m_undoButton->setEnabled(false);
}

void ImageWarpDialog::changed(const Rect& area) {
    if (!area.IsEmpty()) emit pictureChanged(ToQRect(area));
}

void ImageWarpDialog::done(int result) {
    m_timer->stop();
    // Undo records are dropped on every close, accept or reject alike, before the base class
    // finishes.
    if (m_warp) m_warp->dropUndo();
    WorkspaceDialog::done(result);
}

} // namespace ornell
