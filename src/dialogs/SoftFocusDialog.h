#pragma once

#include "dialogs/BackgroundBlur.h"
#include "dialogs/WorkspaceDialog.h"

#include <QPointF>
#include <QSize>

namespace ornell {

class ParameterSlider;
class SoftFocusRegion;

// Soft focus: the user drags a region (rectangle, ellipse or rounded rectangle) that stays
// sharp while the rest of the picture is blurred (fast, Gaussian or motion blur), with a
// feathered edge between. Only one region is kept: a change of blur or radius shows the
// picture as loaded again. A region narrower or lower than 17 pixels is ignored.
class SoftFocusDialog : public WorkspaceDialog {
    Q_OBJECT

public:
    explicit SoftFocusDialog(QWidget* parent = nullptr);

    static constexpr int kSmallestRegion = 17;
    static constexpr int kStartRadius = 5;

    // The zoom a picture opens at in a view of `area`: 100 % when it fits, else the tenth
    // nearest to the fitting zoom of the dimension that limits most, but never below 10 %.
    static double startZoom(QSize picture, QSize area);

    const BackgroundBlur& engine() const { return m_engine; }
    // As the region dragged from `corner1` to `corner2` (picture pixels) does.
    void focusOn(Point corner1, Point corner2);

protected:
    void pictureLoaded() override;
    void showEvent(QShowEvent* event) override;

private:
    void restart();
    void zoomToFit();

    BackgroundBlur m_engine;
    Bitmap32 m_start;
    SoftFocusRegion* m_region;
    ParameterSlider* m_blurSlider;
    ParameterSlider* m_featherSlider;
    QPointF m_dragStart;
    QPointF m_dragEnd;
    bool m_zoomed = false;
};

} // namespace ornell
