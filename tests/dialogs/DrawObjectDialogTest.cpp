/*
 * Tests the draw-object window end to end by driving its actions, mouse events, context menu, keys
 * and modal angle window the way a user would. Each test then checks the layer's objects,
 * selection and enabled commands, the clipboard text, and the picture produced on OK or Cancel.
 * ShownDrawing builds one shown window per test, with a fixed picture source for picture objects.
 * Its helpers turn picture coordinates into view coordinates and send events straight to the
 * layer, so each press, move and release is handled before the call returns. Modal windows are
 * driven from zero-delay timers queued before the command that opens them.
 */
#include "dialogs/DrawObjectDialog.h"
#include "DrawObjectPrint.h"
#include "PhotoLike.h"
#include "dialogs/DrawObjectAngleDialog.h"
#include "dialogs/DrawObjectLayer.h"
#include "dialogs/DrawObjectPaint.h"
#include "dialogs/DrawObjectText.h"
#include "dialogs/PictureView.h"
#include "raster/ImageIO.h"
#include "rasterqt/BitmapImage.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace ornell {
namespace {

// Opaque grey used as the default background picture.
constexpr Color32 kGrey = 0xFF808080;

// A shown draw-object window over a picture, at 100 %, whose picture objects get a small
// red picture.
struct ShownDrawing {
    // The picture source is set before loading, so any later addPicture gets the 6 × 4 red bitmap
    // that the first test compares against.
    explicit ShownDrawing(const Bitmap32& picture = Bitmap32(240, 180, kGrey)) {
        dialog.setPictureSource([] { return std::optional(Bitmap32(6, 4, 0xFFFF0000)); });
        dialog.resize(700, 520);
        dialog.load(picture);
        dialog.show();
        // Showing at actual size after show() keeps picture and view coordinates one-to-one, which
        // the pixel counts in the band and drag tests rely on.
        dialog.view()->showActualSize();
    }
    QAction* action(const char* role) const {
        // Actions are found by object name; a missing one is reported with its role name.
        auto* found = dialog.findChild<QAction*>(QString::fromLatin1(role));
        EXPECT_NE(found, nullptr) << role;
        return found;
    }
    QPointF toView(QPointF picturePoint) const {
        return dialog.view()->pictureToView(picturePoint);
    }
    // Builds a mouse event at a view point and sends it synchronously to the layer, bypassing the
    // view, so the layer's own press, move and release handling is what gets tested.
    void mouse(QEvent::Type type, QPointF viewPoint, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {}) const {
        // Release events carry no held buttons; presses and moves report the button as still held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        // A move has no triggering button in Qt, so only presses and releases pass `button` as the
        // event's button; the global position comes from the layer's own mapping.
        QMouseEvent event(type, viewPoint, layer->mapToGlobal(viewPoint),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
        QApplication::sendEvent(layer, &event);
    }
    // Takes picture coordinates, unlike drag, which takes view coordinates.
    void click(QPointF picturePoint, Qt::KeyboardModifiers modifiers = {}) const {
        mouse(QEvent::MouseButtonPress, toView(picturePoint), Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, toView(picturePoint), Qt::LeftButton, modifiers);
    }
    // A left-button drag in view coordinates.
    void drag(QPointF from, QPointF to) const {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Stops halfway before reaching the end, so the layer sees more than one move while the
        // button is held.
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }
    // Adds an object of the given add command and moves it by `offset`.
    void addAt(const char* role, QPointF offset) const {
        action(role)->trigger();
        // Relies on the new object being the layer's current one; from the default place (20, 20),
        // an offset of (100, 70) starts the object at (120, 90).
        layer->editCurrent([offset](DrawObject& object) { moveDrawObject(object, offset); });
    }

    DrawObjectDialog dialog;
    // Declared after `dialog`, so the dialog exists when this initializer calls layer().
    DrawObjectLayer* layer = dialog.layer();
};

// Runs `step` on the slider window once it is open.
void onAngleWindow(const std::function<void(DrawObjectAngleDialog&)>& step) {
    // A zero-delay timer runs once the modal window's event loop starts, so callers must queue the
    // step before triggering rotateAction, which does not return until the window closes.
    QTimer::singleShot(0, [step] {
        auto* window = qobject_cast<DrawObjectAngleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        step(*window);
    });
}

// The roles list is in the same order as kDrawObjectKinds; index i of one must produce kind i of
// the other.
TEST(DrawObjectDialog, EachAddCommandAddsItsKindAloneSelected) {
    ShownDrawing shown;
    const char* roles[] = {"addLine",    "addBezier",  "addWideBezier", "addRectangle",
                           "addEllipse", "addDiamond", "addStar",       "addArc",
                           "addArrow",   "addPicture", "addPolygon",    "addPoint"};
    // Guards against a kind being added without a matching role here.
    ASSERT_EQ(std::size(roles), std::size(kDrawObjectKinds));
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        shown.action(roles[i])->trigger();
        ASSERT_EQ(shown.layer->objects().size(), i + 1) << roles[i];
        EXPECT_EQ(shown.layer->selectedCount(), 1u) << roles[i] << ": only the new one";
        ASSERT_NE(shown.layer->current(), nullptr);
        EXPECT_EQ(shown.layer->current()->kind, kDrawObjectKinds[i]) << roles[i];
        // Each new object must equal the reference object for its kind at (20, 20), built with the
        // same red 6 × 4 picture that the source returns.
        EXPECT_EQ(*shown.layer->current(), newDrawObject(kDrawObjectKinds[i], {20, 20},
                                                         ToQImage(Bitmap32(6, 4, 0xFFFF0000))))
            << roles[i] << " goes to (20, 20) without a context menu";
    }
    // A source that returns no bitmap stands for a cancelled picture choice, so addPicture must
    // add nothing.
    shown.dialog.setPictureSource([] { return std::optional<Bitmap32>(); });
    shown.action("addPicture")->trigger();
    EXPECT_EQ(shown.layer->objects().size(), std::size(roles)) << "no picture chosen";
}

TEST(DrawObjectDialog, TheContextMenuPlacesTheNewObjectAtThePointer) {
    ShownDrawing shown;
    // Queued before the event is sent, because sendEvent blocks inside the menu's own loop until
    // the menu closes; the step triggers addStar while the menu is still open.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shown.action("addStar")->trigger();
        menu->close();
    });
    const QPoint at = shown.toView({100, 90}).toPoint();
    // The menu is opened at the view point of picture point (100, 90), which is where the star
    // must land.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, shown.layer->mapToGlobal(at));
    QApplication::sendEvent(shown.layer, &event);
    ASSERT_EQ(shown.layer->objects().size(), 1u);
    EXPECT_EQ(shown.layer->objects()[0], newDrawObject(DrawObjectKind::Star, {100, 90}));
    shown.action("addStar")->trigger();
    EXPECT_EQ(shown.layer->objects()[1], newDrawObject(DrawObjectKind::Star, {20, 20}))
        << "after the menu, the place is (20, 20) again";
}

TEST(DrawObjectDialog, PressesSelectAndShiftOrCtrlChangeTheSelection) {
    ShownDrawing shown;
    // The default rectangle is 120 × 80 at (20, 20), so with no offset it covers 20..140 ×
    // 20..100.
    shown.addAt("addRectangle", {0, 0});  // 20..140 × 20..100
    shown.addAt("addDiamond", {100, 70}); // 120..240 × 90..170, its middle at (180, 130)
    shown.click({50, 50});
    ASSERT_NE(shown.layer->current(), nullptr);
    EXPECT_EQ(shown.layer->current()->kind, DrawObjectKind::Rectangle);
    // Shift adds the diamond to the selection without dropping the rectangle.
    shown.click({180, 130}, Qt::ShiftModifier);
    EXPECT_EQ(shown.layer->selectedCount(), 2u);
    EXPECT_EQ(shown.layer->current(), nullptr) << "no current object among several";
    // Ctrl on an already selected object removes it, leaving the diamond alone.
    shown.click({50, 50}, Qt::ControlModifier);
    ASSERT_EQ(shown.layer->selectedCount(), 1u);
    EXPECT_EQ(shown.layer->current()->kind, DrawObjectKind::Diamond);
    shown.click({50, 50});
    EXPECT_EQ(shown.layer->current()->kind, DrawObjectKind::Rectangle) << "a plain press";
    // (230, 30) lies right of the rectangle and above the diamond's top at y 90.
    shown.click({230, 30});
    EXPECT_EQ(shown.layer->selectedCount(), 0u) << "a press on empty space";
}

TEST(DrawObjectDialog, ABandSelectsWhatItMeetsOnceFivePixelsInOneDirection) {
    ShownDrawing shown;
    shown.addAt("addRectangle", {0, 0}); // 20..140 × 20..100
    shown.addAt("addEllipse", {0, 150}); // 20..140 × 170..250
    // (15, 5) is just outside the rectangle, so the press starts a band rather than a move.
    const QPointF start = shown.toView({15, 5});
    // Only 4 pixels across but 100 down, so one direction reaches five; the band reaches y 105,
    // which is into the rectangle's rows but well short of the ellipse at y 170.
    shown.drag(start, start + QPointF(4, 100));
    ASSERT_EQ(shown.layer->selectedCount(), 1u) << "4 × 100 is a band";
    EXPECT_EQ(shown.layer->current()->kind, DrawObjectKind::Rectangle);
    shown.drag(start, start + QPointF(4, 4));
    EXPECT_EQ(shown.layer->selectedCount(), 0u) << "4 × 4 is a click on empty space";
    // Down to y 200, which reaches into the ellipse as well.
    shown.drag(start, shown.toView({30, 200}));
    EXPECT_EQ(shown.layer->selectedCount(), 2u);
}

TEST(DrawObjectDialog, DraggingASelectedObjectMovesTheSelectionByWholePixels) {
    ShownDrawing shown;
    shown.addAt("addRectangle", {0, 0});
    shown.addAt("addStar", {150, 0});
    // With both objects selected, pressing inside the rectangle moves the whole selection.
    shown.action("selectAllAction")->trigger();
    const std::vector<DrawObject> before = shown.layer->objects();
    // A drag of 10.4 × 5.6 picture pixels must round to 10 × 6 and be applied to boxes and points
    // alike.
    shown.drag(shown.toView({50, 50}), shown.toView({60.4, 55.6}));
    const std::vector<DrawObject> after = shown.layer->objects();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].box, before[0].box.translated(10, 6));
    EXPECT_EQ(after[1].points.front(), before[1].points.front() + QPointF(10, 6));
    EXPECT_EQ(shown.layer->selectedCount(), 2u);
}

TEST(DrawObjectDialog, AGripDragResizesTheLoneSelection) {
    ShownDrawing shown;
    shown.action("addRectangle")->trigger(); // 20..140 × 20..100
    // The press lands on the bottom-right corner grip (140, 100); moving it by 20 × 30 grows the
    // box to 140 × 110 with the top-left corner kept at (20, 20).
    shown.drag(shown.toView({140, 100}), shown.toView({160, 130}));
    EXPECT_EQ(shown.layer->current()->box, QRectF(20, 20, 140, 110));
}

TEST(DrawObjectDialog, CopyAndPasteGoThroughTheClipboardAsText) {
    ShownDrawing shown;
    shown.addAt("addStar", {0, 0});
    shown.addAt("addArrow", {0, 120});
    // The line added last becomes current and ends up as the only object left after the delete.
    shown.action("addLine")->trigger();
    // A press on empty space clears the line's selection first.
    shown.click({230, 170}); // nothing
    shown.click({70, 70});   // the star
    shown.click({80, 140}, Qt::ShiftModifier);
    ASSERT_EQ(shown.layer->selectedCount(), 2u);
    const std::vector<DrawObject> copied = shown.layer->selectedObjects();
    shown.action("copyAction")->trigger();
    // The clipboard holds the selected objects as text, and reading it back gives exactly those
    // objects.
    EXPECT_EQ(readDrawObjects(QApplication::clipboard()->text()), copied);

    shown.action("deleteAction")->trigger();
    ASSERT_EQ(shown.layer->objects().size(), 1u);
    shown.action("pasteAction")->trigger();
    ASSERT_EQ(shown.layer->objects().size(), 3u);
    // Pasted objects are appended after the remaining line and become the whole selection.
    EXPECT_EQ(shown.layer->selectedObjects(), copied) << "the pasted objects, selected";
    EXPECT_EQ(shown.layer->objects()[0].kind, DrawObjectKind::Line);
}

TEST(DrawObjectDialog, CopyWithNothingSelectedLeavesTheClipboard) {
    ShownDrawing shown;
    QApplication::clipboard()->setText(QStringLiteral("keep me"));
    shown.action("addStar")->trigger();
    shown.layer->clearSelection();
    // QAction::trigger does nothing on a disabled action, so the direct copyObjects call below
    // checks that the method itself keeps the clipboard when nothing is selected.
    EXPECT_FALSE(shown.action("copyAction")->isEnabled());
    shown.action("copyAction")->trigger();
    shown.dialog.copyObjects();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep me"));
}

TEST(DrawObjectDialog, ForeignClipboardTextPastesNothing) {
    ShownDrawing shown;
    shown.action("addStar")->trigger();
    const std::vector<DrawObject> before = shown.layer->objects();
    // Replacing the kind name with an unknown one damages otherwise well-formed text.
    const QString damaged =
        writeDrawObjects(before).replace(QStringLiteral("star"), QStringLiteral("stars"));
    // Covers empty text, plain prose, the header followed by binary bytes, and the damaged copy.
    for (const QString& text : {QString(), QStringLiteral("a shopping list\nmilk"),
                                QStringLiteral("ornell-draw-objects 1\n\x01\x02\xff"), damaged}) {
        QApplication::clipboard()->setText(text);
        shown.action("pasteAction")->trigger();
        EXPECT_EQ(shown.layer->objects(), before) << text.toStdString();
        EXPECT_EQ(shown.layer->selectedCount(), 1u) << "the selection stays";
    }
}

TEST(DrawObjectDialog, DeleteAndClipboardKeysBelongToTheDrawingArea) {
    ShownDrawing shown;
    // Key clicks need the window to be active, which qWaitForWindowActive waits for.
    shown.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.dialog));
    shown.action("addStar")->trigger();
    auto* width = shown.dialog.findChild<QSpinBox*>(QStringLiteral("widthBox"));
    ASSERT_NE(width, nullptr);
    width->setFocus();
    // Delete goes to the focused spin box, so the object-deleting shortcut must not fire while the
    // spin box has focus.
    QTest::keyClick(width, Qt::Key_Delete);
    EXPECT_EQ(shown.layer->objects().size(), 1u) << "Delete in a spin box is the spin box's";
    shown.layer->setFocus();
    QTest::keyClick(shown.layer, Qt::Key_Delete);
    EXPECT_TRUE(shown.layer->objects().empty());
}

TEST(DrawObjectDialog, EveryControlHasANameAndAnAccessibleName) {
    ShownDrawing shown;
    // With an object selected, the property controls are enabled and so enter the check.
    shown.action("addRectangle")->trigger();
    int controls = 0;
    for (QWidget* widget : shown.dialog.findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        // Skips widgets that take no focus, widgets whose focus proxy is checked instead, the
        // inner editors of spin and combo boxes, and anything hidden.
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() ||
            qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            !widget->isVisibleTo(&shown.dialog))
            continue;
        ++controls;
        const char* kind = widget->metaObject()->className();
        EXPECT_FALSE(widget->objectName().isEmpty()) << kind;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << kind;
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->objectName().toStdString();
    }
    // Ensures the filter did not skip nearly every widget and let the test pass on almost nothing.
    EXPECT_GT(controls, 5);
}

TEST(DrawObjectDialog, ThePropertiesShowAndChangeTheCurrentObject) {
    ShownDrawing shown;
    auto* width = shown.dialog.findChild<QSpinBox*>(QStringLiteral("widthBox"));
    auto* angle = shown.dialog.findChild<QSpinBox*>(QStringLiteral("angleBox"));
    ASSERT_TRUE(width && angle);
    // With no current object the property boxes are disabled.
    EXPECT_FALSE(width->isEnabledTo(&shown.dialog)) << "nothing to show";
    shown.action("addRectangle")->trigger();
    EXPECT_TRUE(angle->isEnabledTo(&shown.dialog));
    // Changing a box writes straight into the current object.
    width->setValue(7);
    angle->setValue(-20);
    EXPECT_DOUBLE_EQ(shown.layer->current()->width, 7);
    EXPECT_DOUBLE_EQ(shown.layer->current()->angle, -20);
    shown.action("addLine")->trigger();
    // Selecting a new object loads its own values into the boxes, here the line's width of 2.
    EXPECT_EQ(width->value(), 2) << "the line's own thickness";
    EXPECT_FALSE(angle->isEnabledTo(&shown.dialog)) << "a line has no angle";
    // objects[0] is still the rectangle: loading the line's values must not write back into the
    // previous object.
    EXPECT_DOUBLE_EQ(shown.layer->objects()[0].width, 7) << "showing the line changed nothing";
    shown.action("deleteAction")->trigger();
    // Deleting the only selected object leaves nothing current, so the boxes are disabled again.
    EXPECT_FALSE(width->isEnabledTo(&shown.dialog));
}

TEST(DrawObjectDialog, CommandsAreEnabledForWhatIsSelected) {
    ShownDrawing shown;
    const auto enabled = [&](const char* role) { return shown.action(role)->isEnabled(); };
    EXPECT_FALSE(enabled("deleteAction"));
    EXPECT_FALSE(enabled("rotateAction"));
    // Paste stays enabled with an empty selection, since it depends only on the clipboard.
    EXPECT_TRUE(enabled("pasteAction"));
    shown.action("addPicture")->trigger();
    EXPECT_TRUE(enabled("changeImageAction"));
    EXPECT_TRUE(enabled("rotateAction"));
    // Extending applies only to line-like kinds, not to pictures.
    EXPECT_FALSE(enabled("extendLineAction"));
    shown.action("addWideBezier")->trigger();
    EXPECT_TRUE(enabled("extendLineAction"));
    EXPECT_FALSE(enabled("changeImageAction"));
    shown.action("selectAllAction")->trigger();
    EXPECT_TRUE(enabled("deleteAction"));
    // Rotation and extension need exactly one selected object; deletion works on any number.
    EXPECT_FALSE(enabled("rotateAction")) << "rotation needs exactly one";
    EXPECT_FALSE(enabled("extendLineAction"));
}

TEST(DrawObjectDialog, ExtendOrderAndDeleteWorkOnTheSelection) {
    ShownDrawing shown;
    shown.action("addLine")->trigger();
    const DrawObject line = *shown.layer->current();
    shown.action("extendLineAction")->trigger();
    DrawObject extended = line;
    // The command must extend by the same 50 as a direct extendDrawObject call.
    extendDrawObject(extended, 50);
    EXPECT_EQ(*shown.layer->current(), extended);

    shown.action("addRectangle")->trigger();
    // The list order is the drawing order: index 0 is drawn first and so sits at the back.
    shown.action("sendToBackAction")->trigger();
    EXPECT_EQ(shown.layer->objects()[0].kind, DrawObjectKind::Rectangle);
    shown.action("bringToFrontAction")->trigger();
    EXPECT_EQ(shown.layer->objects()[1].kind, DrawObjectKind::Rectangle);
    // Deletes only the selected rectangle and leaves nothing selected.
    shown.action("deleteAction")->trigger();
    ASSERT_EQ(shown.layer->objects().size(), 1u);
    EXPECT_EQ(shown.layer->objects()[0].kind, DrawObjectKind::Line);
    EXPECT_EQ(shown.layer->selectedCount(), 0u);
}

TEST(DrawObjectDialog, TurningABoxSetsItsAngleAndCancelRestoresIt) {
    ShownDrawing shown;
    shown.action("addRectangle")->trigger();
    shown.layer->editCurrent([](DrawObject& object) { object.angle = 12.4; });
    // Queued before rotateAction is triggered, because the trigger blocks in the modal window.
    onAngleWindow([&shown](DrawObjectAngleDialog& window) {
        EXPECT_EQ(window.slider()->value(), 12) << "starts at the angle, rounded";
        window.slider()->setValue(30);
        // Slider moves are applied to the object while the window is still open.
        EXPECT_DOUBLE_EQ(shown.layer->current()->angle, 30);
        EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("(30)")));
        window.reject();
    });
    shown.action("rotateAction")->trigger();
    // Cancel restores the slider's rounded start value of 12, not the exact 12.4.
    EXPECT_DOUBLE_EQ(shown.layer->current()->angle, 12) << "cancel gives back the start value";

    onAngleWindow([](DrawObjectAngleDialog& window) {
        window.slider()->setValue(-45);
        window.accept();
    });
    shown.action("rotateAction")->trigger();
    EXPECT_DOUBLE_EQ(shown.layer->current()->angle, -45);
}

TEST(DrawObjectDialog, TurningALineFollowsEachSliderStep) {
    ShownDrawing shown;
    shown.action("addLine")->trigger();
    const DrawObject line = *shown.layer->current();
    const auto turnedBy = [&line](double degrees) {
        DrawObject turned = line;
        rotateDrawObject(turned, degrees);
        // The reference points come from a single rotation of the untouched line by the total
        // angle.
        return turned.points;
    };
    const auto expectPoints = [&shown](const std::vector<QPointF>& expected, const char* what) {
        const std::vector<QPointF>& actual = shown.layer->current()->points;
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-6) << what;
            EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-6) << what;
        }
    };
    // The second slider move turns the line by the difference from the previous step, so 30 then
    // 10 must total 10 from the start, within 1e-6.
    onAngleWindow([&](DrawObjectAngleDialog& window) {
        EXPECT_EQ(window.slider()->value(), 0);
        window.slider()->setValue(30);
        expectPoints(turnedBy(30), "by 30");
        window.slider()->setValue(10);
        expectPoints(turnedBy(10), "then by -20");
        window.accept();
    });
    shown.action("rotateAction")->trigger();
    expectPoints(turnedBy(10), "kept");

    onAngleWindow([](DrawObjectAngleDialog& window) {
        window.slider()->setValue(90);
        window.reject();
    });
    shown.action("rotateAction")->trigger();
    // Cancel turns the line back to where this window found it, which is the 10° kept from the
    // first window.
    expectPoints(turnedBy(10), "cancel turns it back");
}

TEST(DrawObjectDialog, OkDrawsTheObjectsWithoutFramesAndCancelKeepsTheExactPicture) {
    Bitmap32 picture = test::MakePhotoLike(240, 180);
    // A half-transparent pixel outside every object checks that drawing leaves untouched pixels
    // exact, alpha included.
    picture.SetPixel(3, 3, 0x20406080); // see-through, and no object covers it
    {
        ShownDrawing shown(picture);
        shown.action("addRectangle")->trigger();
        shown.action("addStar")->trigger();
        // Everything is selected when OK is pressed, so selection frames would show if they were
        // painted into the result.
        shown.action("selectAllAction")->trigger();
        const std::vector<DrawObject> objects = shown.layer->objects();
        shown.dialog.accept();
        // The accepted picture must match painting the same objects directly onto the original.
        EXPECT_EQ(shown.dialog.workPicture(), drawObjectsOnto(picture, objects));
        // (60, 60) is inside the rectangle, so it must change.
        EXPECT_NE(shown.dialog.workPicture().Pixel(60, 60), picture.Pixel(60, 60));
        EXPECT_EQ(shown.dialog.workPicture().Pixel(3, 3), 0x20406080u);
        // The selection frame runs 2 pixels outside the rectangle; it is not drawn.
        EXPECT_EQ(shown.dialog.workPicture().Pixel(17, 60), picture.Pixel(17, 60));
    }
    {
        ShownDrawing shown(picture);
        shown.action("addRectangle")->trigger();
        shown.dialog.reject();
        // Cancel gives back the picture unchanged, even after an object was added.
        EXPECT_EQ(shown.dialog.workPicture(), picture);
    }
}

TEST(DrawObjectDialog, WithoutAPictureItDrawsOnAWhiteSheet) {
    // An empty bitmap stands for "no picture", which the window replaces with a white sheet of at
    // least 640 × 480.
    ShownDrawing shown{Bitmap32()};
    const Bitmap32& sheet = shown.dialog.workPicture();
    ASSERT_GE(sheet.Width(), 640);
    ASSERT_GE(sheet.Height(), 480);
    EXPECT_EQ(sheet.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(sheet.Pixel(sheet.Width() - 1, sheet.Height() - 1), 0xFFFFFFFFu);
    shown.action("addPoint")->trigger();
    shown.dialog.accept();
    // The point is created at the default place (20, 20), so that pixel must no longer be white
    // after OK.
    EXPECT_NE(shown.dialog.workPicture().Pixel(20, 20), 0xFFFFFFFFu);
}

TEST(DrawObjectDialog, AStarAnArrowAndABezierShowOverAPhoto) {
    const std::optional<Bitmap32> photo = LoadPicture(ORNELL_FIXTURES "rocket.jpg");
    ASSERT_TRUE(photo);
    ShownDrawing shown(*photo);
    shown.dialog.resize(900, 700);
    // Fitting the photo to a larger window checks drawing at a scale other than 100 %.
    shown.dialog.view()->fitToView();
    shown.addAt("addStar", {40, 40});
    shown.addAt("addArrow", {200, 60});
    shown.addAt("addBezier", {60, 200});
    const QImage window = shown.dialog.grab().toImage();
    // Setting this environment variable saves the window image for viewing by eye.
    if (const QByteArray path = qgetenv("ORNELL_DRAW_OBJECT_SHOT"); !path.isEmpty())
        window.save(QString::fromLocal8Bit(path));
    // The star's middle shows its green fill over the photo.
    const QPoint starMiddle = shown.layer->mapTo(&shown.dialog, shown.toView({110, 110}).toPoint());
    const QColor shownColour = window.pixelColor(starMiddle);
    // New objects start with a half-transparent green fill, so green must lead in the star's
    // middle even over the photo.
    EXPECT_GT(shownColour.green(), shownColour.red());
    EXPECT_GT(shownColour.green(), shownColour.blue());
}

} // namespace
} // namespace ornell
