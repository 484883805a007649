/*
 * Lets the user drag a box on the picture and applies m_engine to it with the chosen shape. Shape,
 * blur kind and radii go to m_engine. A change of blur kind or radius also restarts from m_start,
 * the loaded picture with its alpha dropped, which discards any focus already applied. Each
 * finished drag passes its corners, in pixels, to focusOn. The zoom fits the picture to the view
 * on load and again at the first show.
 */
#include "dialogs/SoftFocusDialog.h"

#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "dialogs/PictureView.h"
#include "dialogs/SelectionOverlay.h"
#include "dialogs/SoftFocusRegion.h"
#include "raster/Rounding.h"
#include "shell/Lang.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <algorithm>

namespace ornell {
namespace {

// The range of both radius sliders.
constexpr int kSmallestRadius = 3;
constexpr int kLargestRadius = 20;
// The zoom steps in tenths, as the zoom track counts them.
constexpr double kZoomStep = 0.1;

// A group of exclusive buttons in the row, the first checked; `take` gets the chosen index.
template <class Button, class Take>
void addChoices(QHBoxLayout* row, QWidget* parent,
                std::initializer_list<std::pair<TextKey, const char*>> choices, int checked,
                Take take) {
    // QButtonGroup is exclusive by default, so check boxes behave like radio buttons. Ids equal
    // the list index, and setChecked emits no click, so `take` runs only on user clicks.
    auto* group = new QButtonGroup(parent);
    int index = 0;
    for (const auto& [caption, role] : choices) {
        auto* button = named(role, new Button(lang(caption), parent));
        group->addButton(button, index);
        button->setChecked(index == checked);
        row->addWidget(button);
        ++index;
    }
    QObject::connect(group, &QButtonGroup::idClicked, parent, take);
}

ParameterSlider* radiusSlider(TextKey caption, const char* role, QWidget* parent) {
    auto* slider = new ParameterSlider(lang(caption), kSmallestRadius, kLargestRadius,
                                       SoftFocusDialog::kStartRadius, false, parent);
    slider->setRole(QString::fromLatin1(role));
    slider->setBox(ParameterSlider::Box::ReadOnly);
    return slider;
}

// The wait cursor while a blur runs.
class WaitCursor {
public:
    // Restores the cursor on every exit from the scope; copying is deleted so each cursor set is
    // undone exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

double SoftFocusDialog::startZoom(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty()) return 1;
    if (picture.width() <= area.width() && picture.height() <= area.height()) return 1;
    // Example: a 3000×1000 picture in a 1000×800 view gives a fit of 1/3, which is 3.33 steps,
    // rounded to 0.3. A picture 25 times the view gives 0.4 steps, raised to one step, 0.1.
    // Pictures that fit stay at 1 and are never enlarged.
    const double fit = std::min(static_cast<double>(area.width()) / picture.width(),
                                static_cast<double>(area.height()) / picture.height());
    // A picture many times the view would round to no zoom at all.
    return std::max(1, RoundToInt(fit / kZoomStep)) * kZoomStep;
}

SoftFocusDialog::SoftFocusDialog(QWidget* parent)
    : WorkspaceDialog(TextKey::STR_SOFT_FOCUS, parent)
    , m_region(new SoftFocusRegion(view()))
    , m_blurSlider(radiusSlider(TextKey::STR_BLUR_RATE, "blurRate", this))
    , m_featherSlider(radiusSlider(TextKey::STR_FEATHERS_RADIUS, "featherRadius", this)) {
    // The index is cast straight to SelectionShape and back, so the buttons must stay in the
    // enum's order. A new shape affects only the next drag; the picture stays as it is.
    addChoices<QRadioButton>(controls(), this,
                             {{TextKey::STR_RECTANGLE, "rectangleButton"},
                              {TextKey::STR_ELLIPSE, "ellipseButton"},
                              {TextKey::STR_ROUNDRECT, "roundRectButton"}},
                             static_cast<int>(m_engine.shape()), [this](int shape) {
                                 m_engine.setShape(static_cast<SelectionShape>(shape));
                                 m_region->setShape(m_engine.shape());
                             });
    addChoices<QCheckBox>(controls(), this,
                          {{TextKey::STR_FAST_BLUR, "fastBlurBox"},
                           {TextKey::STR_Gaussian_BLUR, "gaussianBlurBox"},
                           {TextKey::BTN_MOTION_BLUR, "motionBlurBox"}},
                          0, [this](int kind) {
                              const WaitCursor waiting;
                              // Box index 0 maps to Kind value 1. The restart then drops any focus
                              // applied with the old kind.
                              m_engine.setKind(static_cast<BackgroundBlur::Kind>(kind + 1));
                              restart();
                          });
    controls()->addWidget(m_blurSlider);
    controls()->addWidget(m_featherSlider);
    connect(m_blurSlider, &ParameterSlider::changed, this, [this](int radius) {
        const WaitCursor waiting;
        m_engine.setBlurRadius(radius);
        restart();
    });
    connect(m_featherSlider, &ParameterSlider::changed, this, [this](int radius) {
        m_engine.setFeatherRadius(radius);
        restart();
    });

    // Setting the end as well keeps a click without motion from reusing the previous drag's end.
    connect(view(), &PictureView::strokeStarted, this, [this](QPointF point, double) {
        m_dragStart = point;
        m_dragEnd = point;
        m_region->showDrag(point, point);
    });
    connect(view(), &PictureView::strokeMoved, this, [this](QPointF point, double) {
        m_dragEnd = point;
        m_region->showDrag(m_dragStart, point);
    });
    connect(view(), &PictureView::strokeEnded, this, [this] {
        m_region->endDrag();
        focusOn(PixelAt(m_dragStart), PixelAt(m_dragEnd));
    });
}

void SoftFocusDialog::pictureLoaded() {
    const WaitCursor waiting;
    editablePicture().DropAlpha();
    m_start = workPicture();
    m_engine.load(m_start);
    // Clearing this means that if the dialog is still hidden, the first show fits the zoom again.
    m_zoomed = false;
    zoomToFit();
    emit pictureChanged(QRect(0, 0, m_start.Width(), m_start.Height()));
}

void SoftFocusDialog::showEvent(QShowEvent* event) {
    WorkspaceDialog::showEvent(event);
    // The view has its real size only now.
    if (!m_zoomed) zoomToFit();
}

void SoftFocusDialog::zoomToFit() {
    if (m_start.Empty()) return;
    // A fit computed while hidden uses a viewport that may not have its final size, so it counts
    // as done only when the dialog is visible.
    m_zoomed = isVisible();
    view()->setZoom(startZoom({m_start.Width(), m_start.Height()}, view()->viewport()->size()));
}

void SoftFocusDialog::focusOn(Point corner1, Point corner2) {
    const Rect region = RectBetween(corner1, corner2);
    // Ignores a drag made before any picture is loaded, or one smaller than kSmallestRegion pixels
    // in either direction.
    if (m_start.Empty() || region.Width() < kSmallestRegion || region.Height() < kSmallestRegion)
        return;
    const WaitCursor waiting;
    m_engine.apply(editablePicture(), corner1, corner2);
    emit pictureChanged(QRect(0, 0, m_start.Width(), m_start.Height()));
}

void SoftFocusDialog::restart() {
    // Puts back the loaded picture, discarding every focus applied since, so the engine's new
    // settings act on a fresh picture at the next drag.
    editablePicture() = m_start;
    emit pictureChanged(QRect(0, 0, m_start.Width(), m_start.Height()));
}

} // namespace ornell
