/*
 * Tests PictureView and the free zoom functions, then WorkspaceDialog through a small tool.
 * ShownView keeps a grey Bitmap32 and a shown PictureView over it, and the helpers send events
 * straight to the viewport. The mapping under test is view = picture × zoom − scroll; for example,
 * zoom 2 scrolled to (301, 40) puts picture point (151, 20) at view (1, 0). DotTool links the
 * view's stroke signals to painting red pixels into editablePicture() and reports each pixel
 * through pictureChanged, which is the path an actual tool takes.
 */
#include "dialogs/WorkspaceDialog.h"
#include "dialogs/PictureView.h"
#include "dialogs/ZoomLevels.h"
#include "shell/Lang.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabletEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// These colours are compared with QImage::pixel values, which are ARGB with opaque alpha, so each
// constant carries 0xFF alpha.
constexpr Color32 kGrey = 0xFF808080;
constexpr Color32 kRed = 0xFFFF0000;
constexpr Color32 kBlue = 0xFF0000FF;

// The tolerance is far below a pixel, so only rounding error is allowed and no whole-pixel
// snapping.
void expectNear(QPointF actual, QPointF expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// Sends a pointer event straight to the viewport, as Qt does to the widget that holds the
// mouse (or the pen) while a button is down, wherever the pointer is.
void hover(QWidget* viewport, QPointF at) {
    // With no button held, this move lets the view place its brush outline without starting or
    // continuing a stroke.
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// The angle delta is vertical only; Qt counts 120 per wheel notch, so turn 120 is one notch up and
// 60 is half a notch. The pixel delta is left empty. The return value tells whether the view
// accepted the event.
bool wheel(QWidget* viewport, QPointF at, int turn, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    return event.isAccepted();
}

// The first and last column of `row` whose colour differs from the picture's grey.
std::pair<int, int> markedColumns(const QImage& shown, int row) {
    // Both stay −1 when the whole row is grey, which is how a hidden outline is detected.
    int first = -1;
    int last = -1;
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, row) == kGrey) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

// A shown picture view over a grey picture.
struct ShownView {
    // The picture is built before the view is given it. exposed records whether the window
    // appeared, and each test asserts it before relying on painting or viewport sizes.
    ShownView(int width, int height, QSize viewSize = {400, 300})
        : picture(width, height, kGrey) {
        view.resize(viewSize);
        view.setPicture(picture);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    // Scroll bar values are whole view pixels, so offsets are QPoint. A value outside the bar's
    // range is clamped, which the tests catch by reading scrolled() back.
    void scrollTo(QPoint offset) {
        view.horizontalScrollBar()->setValue(offset.x());
        view.verticalScrollBar()->setValue(offset.y());
    }
    QPoint scrolled() const {
        return {view.horizontalScrollBar()->value(), view.verticalScrollBar()->value()};
    }
    // Grabs only the viewport, so pixel (x, y) of the image is view point (x, y), with no frame or
    // scroll bars.
    QImage shown() const { return view.viewport()->grab().toImage(); }

    Bitmap32 picture;
    PictureView view;
    bool exposed = false;
};

TEST(PictureViewMapping, AViewPointShowsThePicturePointUnderItAtEveryZoomAndScroll) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    // Each case also runs in reverse, so both directions of the mapping must agree. The fifth case
    // shows negative view points map to negative picture points with no clamping.
    const struct {
        double zoom;
        QPoint scroll;
        QPointF viewPoint;
        QPointF picturePoint;
    } cases[] = {
        {1, {0, 0}, {0, 0}, {0, 0}},
        {1, {100, 50}, {10.5, 20.25}, {110.5, 70.25}},
        {2, {0, 0}, {11, 7}, {5.5, 3.5}},
        {2, {301, 40}, {1, 0}, {151, 20}},
        {2, {0, 0}, {-10, -4}, {-5, -2}}, // left of and above the view: outside the picture
        {4, {1000, 2000}, {3, 3}, {250.75, 500.75}},
        {0.5, {100, 0}, {50, 25}, {300, 50}},
        {0.25, {20, 10}, {5, 5}, {100, 60}},
        {1.0 / 3.0, {1, 2}, {2, 1}, {9, 9}},
    };
    // Worked case: zoom 4 scrolled to (1000, 2000), with view point (3, 3), gives ((3+1000)/4,
    // (3+2000)/4) = (250.75, 500.75).
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "zoom " << c.zoom << ", scrolled " << c.scroll.x() << "," << c.scroll.y());
        shown.view.setZoom(c.zoom);
        shown.scrollTo(c.scroll);
        // Every case needs a picture larger than the view at its zoom; otherwise the scroll would
        // be clamped and this assertion would fail first.
        ASSERT_EQ(shown.scrolled(), c.scroll);
        expectNear(shown.view.viewToPicture(c.viewPoint), c.picturePoint, "view to picture");
        expectNear(shown.view.pictureToView(c.picturePoint), c.viewPoint, "picture to view");
    }
}

TEST(PictureViewMapping, APictureSmallerThanTheViewSitsInTheMiddleOnWholePixels) {
    ShownView shown(101, 51);
    ASSERT_TRUE(shown.exposed);
    const QSize area = shown.view.viewport()->size();
    // At 1.5 the 101-pixel width becomes 151.5, so half the leftover space has a fraction; the
    // top-left corner must still land on a whole view pixel.
    for (double zoom : {1.0, 2.0, 1.5}) {
        shown.view.setZoom(zoom);
        const QPointF topLeft = shown.view.pictureToView({0, 0});
        EXPECT_EQ(topLeft.x(), std::floor(topLeft.x())) << zoom;
        EXPECT_EQ(topLeft.y(), std::floor(topLeft.y())) << zoom;
        // (50.5, 25.5) is the picture's centre; it must fall within a pixel of the viewport's
        // centre.
        const QPointF middle = shown.view.pictureToView({50.5, 25.5});
        EXPECT_NEAR(middle.x(), area.width() / 2.0, 1) << zoom;
        EXPECT_NEAR(middle.y(), area.height() / 2.0, 1) << zoom;
        EXPECT_EQ(shown.view.horizontalScrollBar()->maximum(), 0) << zoom;
    }
}

TEST(PictureViewZoom, FittingShowsTheWholePictureAndFollowsTheViewsSize) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    const QSize area = shown.view.viewport()->size();
    // A new view starts fitted. For 2000×1600 the smaller ratio wins, and the height decides at
    // the default size.
    EXPECT_DOUBLE_EQ(shown.view.zoom(), std::min(area.width() / 2000.0, area.height() / 1600.0));
    EXPECT_EQ(shown.view.horizontalScrollBar()->maximum(), 0) << "no scroll bars";
    EXPECT_EQ(shown.view.verticalScrollBar()->maximum(), 0);
    const QPointF topLeft = shown.view.pictureToView({0, 0});
    const QPointF bottomRight = shown.view.pictureToView({2000, 1600});
    EXPECT_GE(topLeft.x(), 0);
    EXPECT_GE(topLeft.y(), 0);
    EXPECT_LE(bottomRight.x(), area.width());
    EXPECT_LE(bottomRight.y(), area.height());

    const double fitted = shown.view.zoom();
    // While the zoom is still the fitted one, resizing refits it. After showActualSize the user's
    // zoom of 1 survives a resize, and scroll bars appear instead.
    shown.view.resize(800, 600);
    EXPECT_GT(shown.view.zoom(), fitted) << "still fitted after growing";
    shown.view.showActualSize();
    shown.view.resize(400, 300);
    EXPECT_EQ(shown.view.zoom(), 1) << "a zoom the user chose stays";
    EXPECT_GT(shown.view.horizontalScrollBar()->maximum(), 0);
}

TEST(PictureViewZoom, FittingNeverEnlargesASmallPicture) {
    ShownView shown(40, 30);
    ASSERT_TRUE(shown.exposed);
    // A picture smaller than the view would fit at a zoom above 1, but fitting caps at 1.
    EXPECT_EQ(shown.view.zoom(), 1);
    shown.view.zoomIn();
    EXPECT_EQ(shown.view.zoom(), 1.5) << "zooming in still enlarges it";
}

// Both walks stop at a fixed point. Stepping in from kMinZoom must end exactly at kMaxZoom, and
// stepping out from kMaxZoom must visit the same levels in reverse.
TEST(ZoomLevels, StepsWalkTheWholeRangeAndFittedZoomsCountAsTheirStep) {
    std::vector<double> up{kMinZoom};
    while (zoomStepIn(up.back()) != up.back()) up.push_back(zoomStepIn(up.back()));
    EXPECT_EQ(up.back(), kMaxZoom);
    EXPECT_NE(std::find(up.begin(), up.end(), 1.0), up.end()) << "100 % is a step";
    std::vector<double> down{kMaxZoom};
    while (zoomStepOut(down.back()) != down.back()) down.push_back(zoomStepOut(down.back()));
    EXPECT_EQ(std::vector(down.rbegin(), down.rend()), up);

    // A zoom a rounding error above 0.5 must step as 0.5 does, so a fitted zoom that is computed
    // rather than chosen does not skip or repeat a level.
    const double almostHalf = 0.5 * (1 + 1e-12);
    EXPECT_EQ(zoomStepIn(almostHalf), zoomStepIn(0.5));
    EXPECT_EQ(zoomStepOut(almostHalf), zoomStepOut(0.5));
    // 0.3 lies between the steps 0.25 and 1/3, so stepping in gives 1/3 and stepping out gives
    // 0.25.
    EXPECT_EQ(zoomStepIn(0.3), 1.0 / 3.0) << "between two steps";
    EXPECT_EQ(zoomStepOut(0.3), 0.25);
}

TEST(ZoomLevels, FitAndExtents) {
    // Worked cases: 2000×1600 in 400×300 is min(0.2, 0.1875) = 0.1875. 4000×1000 is min(0.1, 0.3)
    // = 0.1. The ratio for 1000000×10 is far below kMinZoom, so it is raised to kMinZoom. An empty
    // picture gets 1.
    const struct {
        QSize picture;
        QSize area;
        double zoom;
    } cases[] = {
        {{2000, 1600}, {400, 300}, 0.1875}, // the height decides
        {{4000, 1000}, {400, 300}, 0.1},    // the width decides
        {{100, 50}, {400, 300}, 1},         // never enlarged
        {{1000000, 10}, {400, 300}, kMinZoom},
        {{0, 0}, {400, 300}, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fitZoom(c.picture, c.area), c.zoom)
            << c.picture.width() << "x" << c.picture.height();
    // A fitted zoom fills the area exactly, despite its rounding error.
    for (int side : {385, 397, 1279}) {
        // The zoom is side/6000, which may not be exact in binary; zoomedExtent must still give
        // back exactly side, or a fitted view would gain a scroll bar.
        const double zoom = fitZoom({6000, 10}, {side, 1000});
        EXPECT_EQ(zoomedExtent(6000, zoom), side) << side;
    }
    // 3 × 0.5 = 1.5 rounds up to 2, because a partly covered view pixel still needs showing.
    EXPECT_EQ(zoomedExtent(3, 0.5), 2) << "a part of a view pixel counts";
    // The longest picture a bitmap may hold stays within the scroll bars' range.
    constexpr int kLongest = 1 << 28;
    // Here the largest zoom for a 2^28-long picture gives 2^30 view pixels, within int range. A
    // 6000×4000 picture is limited only by kMaxZoom.
    EXPECT_EQ(zoomedExtent(kLongest, maxZoomFor({kLongest, 1})), 1 << 30);
    EXPECT_EQ(maxZoomFor({6000, 4000}), kMaxZoom);
}

TEST(PictureViewZoom, ControlWheelZoomsAboutThePointerAndThePlainWheelScrolls) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    shown.view.setZoom(1);
    shown.scrollTo({300, 200});
    const QPointF pointer(120, 80);
    const QPointF under = shown.view.viewToPicture(pointer);

    // One notch with Ctrl steps zoom 1 to 1.5, and the event is accepted so it does not also
    // scroll.
    EXPECT_TRUE(wheel(shown.view.viewport(), pointer, 120, Qt::ControlModifier));
    EXPECT_EQ(shown.view.zoom(), 1.5);
    const QPointF after = shown.view.viewToPicture(pointer);
    // Scroll offsets are whole view pixels, so the point under the pointer may drift by up to one
    // view pixel, 1/1.5 picture pixels.
    EXPECT_NEAR(after.x(), under.x(), 1 / 1.5);
    EXPECT_NEAR(after.y(), under.y(), 1 / 1.5);

    // A touchpad turns in parts of a notch: two halves make one step.
    wheel(shown.view.viewport(), pointer, -60, Qt::ControlModifier);
    // The first half-notch is held back without zooming; the second completes a notch and steps
    // 1.5 down to 1.
    EXPECT_EQ(shown.view.zoom(), 1.5);
    wheel(shown.view.viewport(), pointer, -60, Qt::ControlModifier);
    EXPECT_EQ(shown.view.zoom(), 1);
    const QPointF back = shown.view.viewToPicture(pointer);
    EXPECT_NEAR(back.x(), under.x(), 1);
    EXPECT_NEAR(back.y(), under.y(), 1);

    const int top = shown.view.verticalScrollBar()->value();
    // Turning down without a modifier scrolls the picture up, so the vertical value grows while
    // the zoom stays.
    wheel(shown.view.viewport(), pointer, -120, Qt::NoModifier);
    EXPECT_EQ(shown.view.zoom(), 1);
    EXPECT_GT(shown.view.verticalScrollBar()->value(), top);
}

// Records the strokes a view reports.
struct Strokes {
    // Each spy records the arguments of every emission. The point is argument 0 and the pressure
    // argument 1, read by the two helpers below.
    explicit Strokes(PictureView& view)
        : started(&view, &PictureView::strokeStarted)
        , moved(&view, &PictureView::strokeMoved)
        , ended(&view, &PictureView::strokeEnded) {}
    static QPointF point(const QList<QVariant>& signal) { return signal.at(0).toPointF(); }
    static double pressure(const QList<QVariant>& signal) { return signal.at(1).toDouble(); }
    QSignalSpy started;
    QSignalSpy moved;
    QSignalSpy ended;
};

TEST(PictureViewStrokes, TheMouseDrawsInPictureCoordinatesWithFullPressureBeyondTheView) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    shown.view.setZoom(2);
    shown.scrollTo({100, 60});
    Strokes strokes(shown.view);
    QWidget* viewport = shown.view.viewport();

    // Zoom 2 scrolled to (100, 60): view (10, 20) maps to ((10+100)/2, (20+60)/2) = (55, 40). A
    // mouse always reports pressure 1.
    QTest::mousePress(viewport, Qt::LeftButton, {}, {10, 20});
    ASSERT_EQ(strokes.started.count(), 1);
    EXPECT_EQ(Strokes::point(strokes.started.at(0)), QPointF(55, 40));
    EXPECT_EQ(Strokes::pressure(strokes.started.at(0)), 1);

    QTest::mouseMove(viewport, {30, 40});
    QTest::mouseMove(viewport, {-15, 500}); // out of the view, button still down
    ASSERT_EQ(strokes.moved.count(), 2);
    EXPECT_EQ(Strokes::point(strokes.moved.at(0)), QPointF(65, 50));
    // (−15, 500) lies outside the viewport, yet it still maps: ((−15+100)/2, (500+60)/2) = (42.5,
    // 280).
    EXPECT_EQ(Strokes::point(strokes.moved.at(1)), QPointF(42.5, 280));
    EXPECT_EQ(Strokes::pressure(strokes.moved.at(1)), 1);
    EXPECT_EQ(strokes.ended.count(), 0) << "leaving the view does not end the stroke";

    // The right button neither starts nor ends a stroke.
    QTest::mousePress(viewport, Qt::RightButton, {}, {-15, 500});
    QTest::mouseRelease(viewport, Qt::RightButton, {}, {-15, 500});
    EXPECT_EQ(strokes.started.count(), 1);
    EXPECT_EQ(strokes.ended.count(), 0);

    QTest::mouseRelease(viewport, Qt::LeftButton, {}, {-15, 500});
    EXPECT_EQ(strokes.ended.count(), 1);
    hover(viewport, {50, 50});
    EXPECT_EQ(strokes.moved.count(), 2) << "moves without the button draw nothing";

    // A right-button drag on its own neither starts a stroke nor sends moves.
    QTest::mousePress(viewport, Qt::RightButton, {}, {50, 50});
    QTest::mouseMove(viewport, {60, 60});
    QTest::mouseRelease(viewport, Qt::RightButton, {}, {60, 60});
    EXPECT_EQ(strokes.started.count(), 1);
    EXPECT_EQ(strokes.moved.count(), 2);
}

TEST(PictureViewStrokes, ThePenCarriesItsPressure) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    shown.view.setZoom(4);
    shown.scrollTo({40, 80});
    Strokes strokes(shown.view);
    // A pen device that reports pressure, so the tablet events below carry a pressure value for
    // the view to pass on.
    QPointingDevice pen(QStringLiteral("test pen"), 1, QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1,
                        3);
    // Press and release events name the left button as the one that changed; moves name none. held
    // is the set of buttons down during the event. The result tells whether the view accepted the
    // event.
    const auto send = [&](QEvent::Type type, QPointF at, double pressure, Qt::MouseButtons held) {
        QTabletEvent event(type, &pen, at, shown.view.viewport()->mapToGlobal(at), pressure, 0, 0,
                           0, 0, 0, Qt::NoModifier,
                           type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, held);
        QApplication::sendEvent(shown.view.viewport(), &event);
        return event.isAccepted();
    };

    // A hover move with no button held is accepted but starts no stroke.
    EXPECT_TRUE(send(QEvent::TabletMove, {2, 2}, 0, Qt::NoButton)) << "hovering";
    EXPECT_EQ(strokes.started.count(), 0);
    EXPECT_TRUE(send(QEvent::TabletPress, {6, 10}, 0.25, Qt::LeftButton))
        << "taken, so that Qt makes no mouse press of it";
    send(QEvent::TabletMove, {10.5, 12}, 0.5, Qt::LeftButton);
    send(QEvent::TabletMove, {420, -8}, 0.75, Qt::LeftButton);
    send(QEvent::TabletRelease, {420, -8}, 0, Qt::NoButton);

    ASSERT_EQ(strokes.started.count(), 1);
    // Zoom 4 scrolled to (40, 80): view (6, 10) maps to ((6+40)/4, (10+80)/4) = (11.5, 22.5). The
    // move to (420, −8), outside the view, maps to (115, 18).
    EXPECT_EQ(Strokes::point(strokes.started.at(0)), QPointF(11.5, 22.5));
    EXPECT_EQ(Strokes::pressure(strokes.started.at(0)), 0.25);
    ASSERT_EQ(strokes.moved.count(), 2);
    EXPECT_EQ(Strokes::point(strokes.moved.at(0)), QPointF(12.625, 23));
    EXPECT_EQ(Strokes::pressure(strokes.moved.at(0)), 0.5);
    EXPECT_EQ(Strokes::point(strokes.moved.at(1)), QPointF(115, 18));
    EXPECT_EQ(Strokes::pressure(strokes.moved.at(1)), 0.75);
    EXPECT_EQ(strokes.ended.count(), 1);
}

TEST(PictureViewBrush, TheOutlineHasTheBrushSizeAtTheZoomAndFollowsThePointer) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    shown.view.setZoom(1);
    QWidget* viewport = shown.view.viewport();
    // Until a brush size is set, the viewport keeps the inherited cursor and shows no outline.
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor)) << "no brush: the normal pointer";
    hover(viewport, {100, 80});
    EXPECT_TRUE(shown.view.brushOutline().isEmpty());

    shown.view.setBrushSize(40);
    EXPECT_EQ(viewport->cursor().shape(), Qt::CrossCursor);
    // The outline is a square of side brush size × zoom, centred on the pointer at view (100, 80).
    // At zoom 2 the side is 80, so it spans 60..140 × 40..120.
    const struct {
        double zoom;
        QRectF outline;
    } cases[] = {
        {1, {80, 60, 40, 40}},
        {2, {60, 40, 80, 80}},
        {0.5, {90, 70, 20, 20}},
    };
    for (const auto& c : cases) {
        shown.view.setZoom(c.zoom);
        EXPECT_EQ(shown.view.brushOutline(), c.outline) << c.zoom;
        // Drawn where it says: the first and last marked pixels of its middle row.
        const auto [left, right] = markedColumns(shown.shown(), 80);
        EXPECT_NEAR(left, c.outline.left(), 1) << c.zoom;
        EXPECT_NEAR(right, c.outline.right(), 1) << c.zoom;
    }

    hover(viewport, {150, 90});
    EXPECT_EQ(shown.view.brushOutline().center(), QPointF(150, 90));
    // After Leave the outline is empty and nothing is drawn on the pointer's row.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    EXPECT_TRUE(shown.view.brushOutline().isEmpty()) << "hidden when the pointer leaves";
    EXPECT_EQ(markedColumns(shown.shown(), 90).first, -1);

    hover(viewport, {150, 90});
    // Size 0 means no brush: the outline disappears and the viewport's own cursor is unset again.
    shown.view.setBrushSize(0);
    EXPECT_TRUE(shown.view.brushOutline().isEmpty());
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));
}

// Collects the areas the viewport repaints.
struct PaintRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        // Unites every painted region. Returning false lets the viewport still paint normally.
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

TEST(PictureViewUpdate, RepaintsOnlyTheChangedPartFromItsDrawingCopy) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    shown.view.setZoom(4);
    shown.scrollTo({0, 0});
    // Pending paints from the zoom and scroll are handled before the recorder is installed, so it
    // sees only the paint caused by updatePicture.
    QApplication::processEvents();
    PaintRecorder recorder;
    shown.view.viewport()->installEventFilter(&recorder);

    // Picture pixel (2, 3) covers view pixels 8..11 × 12..15 at 400 % unscrolled.
    shown.picture.SetPixel(2, 3, kRed);
    // Pixel (6, 3) would show at view 24..27 × 12..15; pixel (25, 13) checks that area below.
    shown.picture.SetPixel(6, 3, kBlue); // changed, but not reported
    shown.view.updatePicture(QRect(2, 3, 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    // Allows a one-pixel margin around the 8..11 × 12..15 block, so a small rounding border passes
    // but a full repaint fails.
    EXPECT_TRUE(QRect(7, 11, 6, 6).contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().x() << ","
        << recorder.painted.boundingRect().y() << " " << recorder.painted.boundingRect().width()
        << "x" << recorder.painted.boundingRect().height();

    const QImage image = shown.shown();
    EXPECT_EQ(image.pixel(8, 12), kRed);
    EXPECT_EQ(image.pixel(11, 15), kRed);
    EXPECT_EQ(image.pixel(12, 15), kGrey);
    EXPECT_EQ(image.pixel(25, 13), kGrey) << "the drawing copy keeps what was not reported";

    // The rectangle reaches past every edge and is clipped to the picture, so the whole drawing
    // copy is refreshed and the blue pixel appears.
    shown.view.updatePicture(QRect(-50, -50, 5000, 5000));
    EXPECT_EQ(shown.shown().pixel(25, 13), kBlue) << "a rectangle beyond the picture is clipped";
}

TEST(PictureViewUpdate, APictureThatChangedSizeIsTakenAnew) {
    ShownView shown(2000, 1600);
    ASSERT_TRUE(shown.exposed);
    // The view's picture now has a new size, so updatePicture must take it anew. A 50×40 picture
    // fits at zoom 1, since fitting never enlarges.
    shown.picture = Bitmap32(50, 40, kBlue);
    shown.view.updatePicture(QRect(0, 0, 50, 40));
    EXPECT_EQ(shown.view.zoom(), 1) << "fitted anew";
    EXPECT_EQ(shown.view.pictureToView({50, 40}) - shown.view.pictureToView({0, 0}),
              QPointF(50, 40));
    const QPointF middle = shown.view.pictureToView({25, 20});
    EXPECT_EQ(shown.shown().pixel(middle.toPoint()), kBlue);
}

// A workspace tool that paints the pixel under every stroke point red.
class DotTool : public WorkspaceDialog {
public:
    DotTool()
        : WorkspaceDialog(TextKey::STR_FOCUS_PAINT) {
        // Both the first point and every later point of a stroke paint one pixel each, with
        // nothing drawn between them.
        connect(view(), &PictureView::strokeStarted, this, &DotTool::dot);
        connect(view(), &PictureView::strokeMoved, this, &DotTool::dot);
    }
    QHBoxLayout* toolControls() const { return controls(); }
    int loads = 0;

private:
    // Called when a picture is loaded; the counter lets tests check each load runs it once.
    void pictureLoaded() override {
        ++loads;
        view()->setBrushSize(1);
    }
    void dot(QPointF at) {
        // floor, not truncation, so a point just left of or above the picture gives −1 and fails
        // Contains instead of landing on pixel 0.
        const QPoint pixel(static_cast<int>(std::floor(at.x())),
                           static_cast<int>(std::floor(at.y())));
        if (!editablePicture().Contains(pixel.x(), pixel.y())) return;
        editablePicture().SetPixel(pixel.x(), pixel.y(), kRed);
        // Reports only the one changed pixel, so the view repaints just that part.
        emit pictureChanged(QRect(pixel, QSize(1, 1)));
    }
};

Bitmap32 markedPicture() {
    Bitmap32 picture(300, 200, kGrey);
    // Corner and centre marks, one fully transparent with its own colour bits, so comparing copies
    // checks both alpha and colour survive the load.
    picture.SetPixel(0, 0, 0x00123456); // transparent, with a colour of its own
    picture.SetPixel(299, 199, 0x80FF8000);
    picture.SetPixel(150, 100, kBlue);
    return picture;
}

TEST(WorkspaceDialogPicture, LoadTakesACopyThatComesBackUnchanged) {
    DotTool tool;
    Bitmap32 original = markedPicture();
    tool.load(original);
    EXPECT_EQ(tool.workPicture(), original);
    EXPECT_EQ(tool.loads, 1);
    EXPECT_EQ(tool.view()->brushSize(), 1) << "the tool set itself up on the picture";
    // Changing the editor's bitmap after loading must not reach the work picture.
    original.SetPixel(1, 1, kRed);
    EXPECT_EQ(tool.workPicture().Pixel(1, 1), kGrey) << "a copy, not the editor's picture";

    tool.load(Bitmap32(20, 10, kBlue));
    EXPECT_EQ(tool.workPicture(), Bitmap32(20, 10, kBlue));
    EXPECT_EQ(tool.loads, 2);
}

TEST(WorkspaceDialogPicture, AToolsStrokePaintsTheWorkPictureAndTheViewShowsIt) {
    DotTool tool;
    tool.load(markedPicture());
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    PictureView* view = tool.view();
    view->setZoom(2);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    QWidget* viewport = view->viewport();
    // At zoom 2, moving 8 view pixels right moves 4 picture pixels, from (10.5, 20.5) to (14.5,
    // 20.5). That gives pixels 10 and 14, while 12 between them stays grey because DotTool paints
    // only the reported points.
    const QPoint start = view->pictureToView({10.5, 20.5}).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(8, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(8, 0));

    EXPECT_EQ(tool.workPicture().Pixel(10, 20), kRed);
    EXPECT_EQ(tool.workPicture().Pixel(14, 20), kRed);
    EXPECT_EQ(tool.workPicture().Pixel(12, 20), kGrey);
    // The brush outline is drawn over the picture near the pointer, so it is hidden before
    // grabbing the viewport.
    QEvent leave(QEvent::Leave); // the brush outline out of the way
    QApplication::sendEvent(viewport, &leave);
    const QImage shown = viewport->grab().toImage();
    EXPECT_EQ(shown.pixel(view->pictureToView({14.5, 20.5}).toPoint()), kRed);
    tool.accept();
    EXPECT_EQ(tool.result(), QDialog::Accepted);
    EXPECT_EQ(tool.workPicture().Pixel(14, 20), kRed) << "what OK keeps";
}

TEST(WorkspaceDialogPicture, EscapeEndsAStrokeWithoutClosingTheDialogThenCancels) {
    DotTool tool;
    tool.load(markedPicture());
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    Strokes strokes(*tool.view());
    QWidget* viewport = tool.view()->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, {100, 100});
    // The first Escape ends the stroke in progress and keeps the dialog open.
    QTest::keyClick(tool.view(), Qt::Key_Escape);
    EXPECT_EQ(strokes.ended.count(), 1);
    EXPECT_TRUE(tool.isVisible()) << "the work so far is not thrown away";
    // Moves and the release of the interrupted drag send no further stroke signals.
    QTest::mouseMove(viewport, {120, 100});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, {120, 100});
    EXPECT_EQ(strokes.moved.count(), 0) << "the rest of that drag is ignored";
    EXPECT_EQ(strokes.ended.count(), 1);

    // With no stroke in progress, Escape closes the dialog as rejected.
    QTest::keyClick(tool.view(), Qt::Key_Escape);
    EXPECT_FALSE(tool.isVisible());
    EXPECT_EQ(tool.result(), QDialog::Rejected);
}

TEST(WorkspaceDialogControls, ZoomButtonsWithTheirTipsAndNames) {
    DotTool tool;
    tool.load(Bitmap32(2000, 1600, kGrey));
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    EXPECT_EQ(tool.windowTitle(), lang(TextKey::STR_FOCUS_PAINT));
    PictureView* view = tool.view();
    const auto button = [&](const char* role) {
        return tool.findChild<QToolButton*>(QString::fromLatin1(role));
    };
    const struct {
        const char* role;
        TextKey tip;
    } buttons[] = {{"zoomInButton", TextKey::STR_ZOOMIN},
                   {"zoomOutButton", TextKey::STR_ZOOMOUT},
                   {"zoomFitButton", TextKey::STR_ZOOM_FIT},
                   {"zoomActualSizeButton", TextKey::STR_ZOOM_ACTUAL}};
    // Each zoom button needs a tooltip, an icon, and an accessible name equal to its tooltip text.
    for (const auto& [role, tip] : buttons) {
        QToolButton* zoomButton = button(role);
        ASSERT_NE(zoomButton, nullptr) << role;
        EXPECT_EQ(zoomButton->toolTip(), lang(tip)) << role;
        EXPECT_FALSE(zoomButton->icon().isNull()) << role;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(zoomButton)->text(QAccessible::Name),
                  lang(tip))
            << role;
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty());

    // The dialog starts fitted, so zoom-in steps from the fitted value and the fit button returns
    // to it.
    const double fitted = view->zoom();
    button("zoomInButton")->click();
    EXPECT_EQ(view->zoom(), zoomStepIn(fitted));
    button("zoomActualSizeButton")->click();
    EXPECT_EQ(view->zoom(), 1);
    button("zoomOutButton")->click();
    EXPECT_EQ(view->zoom(), zoomStepOut(1));
    button("zoomFitButton")->click();
    EXPECT_EQ(view->zoom(), fitted);

    // At kMaxZoom zoom-in is disabled and zoom-out stays enabled; at kMinZoom it is the other way
    // round.
    view->setZoom(kMaxZoom);
    EXPECT_FALSE(button("zoomInButton")->isEnabled());
    EXPECT_TRUE(button("zoomOutButton")->isEnabled());
    view->setZoom(kMinZoom);
    EXPECT_TRUE(button("zoomInButton")->isEnabled());
    EXPECT_FALSE(button("zoomOutButton")->isEnabled());
    // The tool's own row of controls sits inside this dialog's window.
    EXPECT_EQ(tool.toolControls()->parentWidget(), &tool) << "the tool's row is in the window";
}

} // namespace
} // namespace ornell
