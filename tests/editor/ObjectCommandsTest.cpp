/*
 * Exercises the editor's object commands: every add command, the Pictures tab, the effect and
 * property bars, the object context menu, z-order and delete, the cancel path of the property
 * dialog, and that saving draws objects the same way merging does. The table-driven add test
 * applies common checks to each new object and then an optional Check callback holding the kind's
 * own expectations. Dialogs are answered in advance by test::OnNextModal handlers kept inside a
 * block, so each handler serves only the trigger in that block.
 */
#include "ObjectTesting.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DashStyleBox.h"
#include "dialogs/SymbolDialog.h"
#include "editor/DecorationPanel.h"
#include "editor/ObjectEffectBar.h"
#include "editor/ObjectPropertyBar.h"
#include "editor/PictureFiles.h"
#include "raster/ImageIO.h"
#include "scene/ArrowObject.h"
#include "scene/BuiltinOutlines.h"
#include "scene/ObjectEffects.h"
#include "scene/PathObject.h"
#include "scene/SceneText.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

#include "TempDir.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace ornell {
namespace {

using test::editorWithPicture;
using test::topObject;

const QColor kRed(0xFF, 0, 0);
// White with zero alpha, the fill expected of the outline-only rectangle and ellipse.
const QColor kClear(0xFF, 0xFF, 0xFF, 0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0xE0, 0xE0, 0xE0);
// Outline colour shared by the bubbles and the symbols.
const QColor kBubbleOutline(0x54, 0x54, 0x54, 0xC8);

using Check = std::function<void(const SceneObject&)>;

// Builds a Check that the object is a PathObject holding that bubble's outline and stretching to
// its box; a reference dynamic_cast of the wrong type throws and so fails the test.
Check isBubble(Bubble bubble) {
    return [bubble](const SceneObject& object) {
        const auto& path = dynamic_cast<const PathObject&>(object);
        EXPECT_EQ(path.pathData(), bubbleOutline(bubble));
        EXPECT_EQ(path.wrapMode(), WrapMode::Stretch);
    };
}

// Builds a Check that the soft rectangle has the expected rounded setting, which is what tells the
// two soft-rectangle commands apart.
Check isSoft(bool rounded) {
    return [rounded](const SceneObject& object) {
        EXPECT_EQ(dynamic_cast<const SoftRectangleObject&>(object).rounded(), rounded);
    };
}

// Default content and font of a freshly added text.
void expectNewText(const SceneObject& object) {
    const auto& text = dynamic_cast<const TextObject&>(object);
    EXPECT_EQ(text.text(), lang(TextKey::STR_NEW_ADD_TEXT));
    EXPECT_EQ(text.fontSize(), 11);
    EXPECT_EQ(text.fontStyle(), kBold);
    EXPECT_TRUE(text.wordWrap());
}

// A new arrow starts tilted by 30 with an end cap of 20.
void expectNewArrow(const SceneObject& object) {
    EXPECT_EQ(object.rotation(), 30);
    EXPECT_EQ(dynamic_cast<const ArrowObject&>(object).endCap(), 20);
}

// Every add command of the menu: the object it makes, its colours, outline, size and the
// range of its position; it is on top and selected; and whether the picture grows to cover
// it at once (a 100 × 100 picture, which every new object reaches beyond).
TEST(AddObjects, EachCommandMakesItsObjectOnTopSelectedAndPlaced) {
    // One row per add command; index 1, the image command, is left out because it opens a file
    // dialog.
    struct Case {
        // Index into addObjectActions().
        int action;
        const char* kind;
        QColor fill;
        QColor outline;
        double thickness;
        bool outlineOn;
        QSizeF size;
        // Exclusive upper bound for both x and y.
        int range;
        // Whether the picture's width already covers the object's right edge once it is added.
        bool grows;
        // Optional extra check for the kind; an empty one is skipped.
        Check more;
    };
    // clang-format off
    const Case cases[] = {
        {0, "text", kRed, kRed, 2, true, {200, 80}, 50, true, expectNewText},
        {2, "softRectangle", kGrey, kRed, 2, false, {200, 80}, 50, true, isSoft(false)},
        {3, "softRectangle", kGrey, kRed, 2, false, {200, 80}, 50, true, isSoft(true)},
        {4, "rectangle", kClear, kRed, 5, true, {200, 80}, 50, true, {}},
        {5, "ellipse", kClear, kRed, 5, true, {200, 70}, 50, true, {}},
        {6, "line", kGrey, kRed, 3, true, {200, 40}, 50, true, {}},
        {7, "arrow", kGrey, kRed, 8, true, {200, 20}, 100, true, expectNewArrow},
        {8, "path", kWhite, kBubbleOutline, 2, true, {200, 140}, 150, true, isBubble(Bubble::Round)},
        {9, "path", kWhite, kBubbleOutline, 2, true, {200, 200}, 150, false, isBubble(Bubble::Rectangle)},
        {10, "path", kWhite, kBubbleOutline, 2, true, {200, 200}, 150, true, isBubble(Bubble::Cloud)},
        {11, "path", kWhite, kBubbleOutline, 2, true, {200, 200}, 150, false, isBubble(Bubble::Star)},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh editor for each row, so the new object is always the only child.
        const auto editor = editorWithPicture(100, 100);
        QAction* action = editor->addObjectActions().at(c.action);
        // Failures name the action whose row failed.
        SCOPED_TRACE(action->text().toStdString());
        action->trigger();
        const ImageObject& picture = editor->document().pictureObject();
        ASSERT_EQ(picture.childCount(), 1);
        const SceneObject* object = topObject(*editor);
        EXPECT_EQ(editor->designView().selected(), object);
        EXPECT_EQ(object->kind(), c.kind);
        const auto& shape = dynamic_cast<const ShapeObject&>(*object);
        EXPECT_EQ(shape.fillColor(), c.fill);
        EXPECT_TRUE(shape.fillEnabled());
        EXPECT_EQ(shape.outlineColor(), c.outline);
        EXPECT_EQ(shape.outlineThickness(), c.thickness);
        EXPECT_EQ(shape.outlineEnabled(), c.outlineOn);
        EXPECT_EQ(QSizeF(object->width(), object->height()), c.size);
        for (double coordinate : {object->x(), object->y()}) {
            // A position must be a whole number.
            EXPECT_EQ(coordinate, std::floor(coordinate));
            EXPECT_GE(coordinate, 0);
            EXPECT_LT(coordinate, c.range);
        }
        // Every new object is 200 wide in a 100-wide picture, so covering it means the picture
        // grew; the rectangle and star bubbles are the rows where it does not.
        EXPECT_EQ(picture.width() >= object->x() + object->width(), c.grows);
        if (c.more) c.more(*object);
    }
}

TEST(AddObjects, PositionsAreDrawnAcrossTheirRange) {
    const auto editor = editorWithPicture(100, 100);
    std::set<std::pair<double, double>> places;
    // Twelve arrows, whose range is 100 per side, should scatter rather than repeat a few spots.
    for (int i = 0; i < 12; ++i) {
        editor->addShape(AddedShape::Arrow);
        places.insert({topObject(*editor)->x(), topObject(*editor)->y()});
    }
    EXPECT_GT(places.size(), 3u) << "twelve arrows do not share a few places";
}

TEST(AddObjects, ASymbolIsAddedOnlyWhenOneWasChosen) {
    const auto editor = editorWithPicture(100, 100);
    // The last add command opens the symbol chooser.
    QAction* add = editor->addObjectActions().back();
    {
        // Rejecting the chooser must add nothing; the block ends this handler before the next
        // trigger.
        test::OnNextModal cancel([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        add->trigger();
    }
    EXPECT_FALSE(editor->document().hasObjects());

    QString chosen;
    {
        test::OnNextModal choose([&chosen](QWidget* modal) {
            auto* dialog = qobject_cast<SymbolDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "no symbol chooser";
                modal->close();
                return;
            }
            auto* symbols = dialog->findChild<QListView*>();
            // Picks row 5 and reads its outline before accepting, so the test knows which path to
            // expect.
            symbols->setCurrentIndex(symbols->model()->index(5, 0));
            chosen = dialog->chosenOutline();
            dialog->acceptChosen();
        });
        add->trigger();
    }
    // An empty string here means the handler never ran.
    ASSERT_FALSE(chosen.isEmpty());
    const auto* symbol = dynamic_cast<const PathObject*>(test::topObject(*editor));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->pathData(), chosen);
    EXPECT_EQ(QSizeF(symbol->width(), symbol->height()), QSizeF(100, 100));
    EXPECT_EQ(symbol->outlineThickness(), 1);
    EXPECT_EQ(symbol->outlineColor(), kBubbleOutline);
    EXPECT_EQ(symbol->fillColor(), kWhite);
}

TEST(AddObjects, AnImageComesFromAChosenFileAtItsSize) {
    test::TempDir folder;
    SavePicture(folder / "sticker.png", test::markedPicture(30, 20, 0xFF00FF00));
    const auto editor = editorWithPicture(100, 100);
    {
        test::OnNextModal choose([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Asserting inside the handler would return without closing the dialog, so this check
            // does not stop.
            EXPECT_NE(dialog, nullptr) << "the open dialog asks for the picture";
            if (dialog) dialog->selectFile(QString::fromStdString(folder / "sticker.png"));
            // Closed as chosen whatever it is, so that a failure cannot leave it waiting.
            QMetaObject::invokeMethod(modal, "done", Q_ARG(int, QDialog::Accepted));
        });
        editor->addObjectActions().at(1)->trigger();
    }
    const auto* image = dynamic_cast<const ImageObject*>(topObject(*editor));
    ASSERT_NE(image, nullptr);
    // The same (50, 50) spot as a pasted image, independent of the picture's size.
    EXPECT_EQ(image->pos(), QPointF(50, 50));
    EXPECT_EQ(QSizeF(image->width(), image->height()), QSizeF(30, 20));
    // An image from a file fits its box, while the Pictures tab stretches.
    EXPECT_EQ(image->wrapMode(), WrapMode::Fit);
    EXPECT_EQ(image->bitmap(), test::markedPicture(30, 20, 0xFF00FF00));
    EXPECT_EQ(editor->designView().selected(), image);
}

// The Pictures tab's choices become objects of their own: left where they land, so the
// picture does not grow; a symbol as the symbol command makes it, a picture stretched at its
// own size.
TEST(AddObjects, ThePicturesTabAddsSymbolsAndPicturesWithoutArranging) {
    const auto editor = editorWithPicture(100, 100);
    auto* panel = editor->findChild<DecorationPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->itemCount(), 0) << "the tab opens on the symbols";
    // The tab opens on symbols, and choosing the first adds it.
    panel->choose(0);
    const auto* symbol = dynamic_cast<const PathObject*>(topObject(*editor));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->pathData(), symbolOutlines().front());
    EXPECT_EQ(QSizeF(symbol->width(), symbol->height()), QSizeF(100, 100));
    EXPECT_EQ(symbol->outlineColor(), kBubbleOutline);
    EXPECT_EQ(symbol->fillColor(), kWhite);
    EXPECT_EQ(symbol->wrapMode(), WrapMode::Stretch);
    // The symbol is left where it lands, within 150 of the origin on each axis.
    EXPECT_LT(symbol->x(), 150);
    EXPECT_LT(symbol->y(), 150);

    QImage hat(40, 30, QImage::Format_ARGB32);
    hat.fill(QColor(0x20, 0x40, 0x60, 0x80));
    // Emitting the signal stands in for picking a picture on the tab.
    emit panel->pictureChosen(hat);
    const auto* image = dynamic_cast<const ImageObject*>(topObject(*editor));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(QSizeF(image->width(), image->height()), QSizeF(40, 30));
    EXPECT_EQ(image->wrapMode(), WrapMode::Stretch);
    // The bitmap keeps the fill unpremultiplied, packed alpha first: 0x80, then 0x20, 0x40, 0x60.
    EXPECT_EQ(image->bitmap().Pixel(0, 0), 0x80204060u);
    EXPECT_EQ(editor->designView().selected(), image);
    EXPECT_EQ(editor->document().pictureObject().childCount(), 2);
    // Width stays 100 because, unlike the menu's commands, the tab does not arrange.
    EXPECT_EQ(editor->document().pictureObject().width(), 100) << "no arrange follows";
}

TEST(EffectBar, TickingAnEffectMakesItOnceAndThenOnlySwitchesIt) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* star = test::addShapeAt(*editor, AddedShape::StarBubble, {10, 10});
    QCheckBox* glow = editor->effectBar().box("glow");
    // On, off and on again must reuse the one glow rather than add another.
    glow->setChecked(true);
    glow->setChecked(false);
    glow->setChecked(true);
    int glows = 0;
    // Counts effects of the glow kind, whatever their state.
    for (const auto& effect : star->effects()) glows += effect->kind() == "glow";
    EXPECT_EQ(glows, 1);
    const auto* made = dynamic_cast<const GlowEffect*>(star->findEffect("glow"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->enabled);
    EXPECT_EQ(made->color, kRed) << "the editor's glow is red";

    editor->effectBar().box("innerGlow")->setChecked(true);
    const auto* inner = dynamic_cast<const InnerGlowEffect*>(star->findEffect("innerGlow"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->color, QColor(0xFF, 0xD7, 0x00)) << "the inner glow keeps its gold";
    // Adding the inner glow leaves the existing glow untouched.
    EXPECT_EQ(star->findEffect("glow"), made) << "an inner glow is no glow";

    glow->setChecked(false);
    editor->designView().select(&editor->document().pictureObject());
    // Selecting away and back makes the bar reload its boxes from the object.
    editor->designView().select(star);
    EXPECT_FALSE(glow->isChecked()) << "a switched-off effect shows unticked";
    EXPECT_TRUE(editor->effectBar().box("innerGlow")->isChecked());
}

TEST(PropertyBar, ShowsTheSelectionWithoutChangingItAndOffersWhatApplies) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* text = test::addShapeAt(*editor, AddedShape::Text, {0, 0});
    SceneObject* rectangle = test::addShapeAt(*editor, AddedShape::Rectangle, {0, 0});
    ObjectPropertyBar& bar = editor->propertyBar();

    editor->designView().select(rectangle);
    // 5 is the rectangle's default outline thickness.
    EXPECT_EQ(bar.thickness()->value(), 5);
    const std::vector<QWidget*> controls{bar.thickness(),
                                         bar.strokeColour(),
                                         bar.fillColour(),
                                         bar.dash(),
                                         bar.opacity(),
                                         bar.rotation(),
                                         editor->effectBar().box("shadow")};
    for (QWidget* control : controls) EXPECT_TRUE(control->isEnabled());

    editor->designView().select(text);
    // Selecting the text shows its own thickness of 2.
    EXPECT_EQ(bar.thickness()->value(), 2);
    EXPECT_EQ(dynamic_cast<ShapeObject*>(rectangle)->outlineThickness(), 5)
        << "showing the text changed nothing of the rectangle";
    // Outline controls are disabled for text while fill stays available.
    EXPECT_FALSE(bar.thickness()->isEnabled());
    EXPECT_FALSE(bar.strokeColour()->isEnabled());
    EXPECT_FALSE(bar.dash()->isEnabled());
    EXPECT_TRUE(bar.fillColour()->isEnabled());

    editor->designView().select(&editor->document().pictureObject());
    // The picture itself cannot be edited, styled or deleted through these controls.
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_FALSE(editor->effectBar().box("shadow")->isEnabled());
    EXPECT_FALSE(editor->deleteObjectAction()->isEnabled());
}

TEST(PropertyBar, ItsControlsEditTheSelectedObject) {
    const auto editor = editorWithPicture(100, 100);
    auto* ellipse =
        dynamic_cast<ShapeObject*>(test::addShapeAt(*editor, AddedShape::Ellipse, {0, 0}));
    ObjectPropertyBar& bar = editor->propertyBar();
    bar.thickness()->setValue(12);
    bar.strokeColour()->setColour(0xFF00FF00);
    bar.fillColour()->setColour(0xFF0000FF);
    bar.dash()->setDash(DashStyle::DashDot);
    // The opacity slider counts tenths: 4 gives 0.4.
    bar.opacity()->setValue(4);
    bar.rotation()->setValue(90);
    EXPECT_EQ(ellipse->outlineThickness(), 12);
    EXPECT_EQ(ellipse->outlineColor(), QColor(0, 0xFF, 0));
    EXPECT_EQ(ellipse->fillColor(), QColor(0, 0, 0xFF));
    EXPECT_EQ(ellipse->dash(), DashStyle::DashDot);
    EXPECT_DOUBLE_EQ(ellipse->opacity(), 0.4);
    EXPECT_EQ(ellipse->rotation(), 90);
}

TEST(ObjectMenu, OffersItsEntriesInOrderWithFontAndPropertyForText) {
    const auto editor = editorWithPicture(100, 100);
    auto entries = [&editor](SceneObject* object) {
        QMenu menu;
        // The slot fills the menu passed with the signal.
        emit editor->designView().contextMenuRequested(object, &menu);
        QStringList texts;
        // The menu bar's mnemonics do not matter here.
        for (const QAction* action : menu.actions()) texts << QString(action->text()).remove('&');
        return texts;
    };
    // Entries shared by every object, in the order they must appear.
    const QStringList common{lang(TextKey::BTN_SEND_BACK), lang(TextKey::BTN_BRING_FRONT),
                             lang(TextKey::BTN_COPY), QStringLiteral("Duplicate"),
                             lang(TextKey::BTN_REMOVE)};
    const QStringList text =
        common + QStringList{lang(TextKey::BTN_TEXT_FONT), lang(TextKey::BTN_PROPERTY)};
    const QStringList shape = common + QStringList{lang(TextKey::BTN_PROPERTY)};
    EXPECT_EQ(entries(test::addShapeAt(*editor, AddedShape::Text, {})), text);
    EXPECT_EQ(entries(test::addShapeAt(*editor, AddedShape::Line, {})), shape);
    // A plain image object gets only the shared entries.
    editor->document().addObject(std::make_unique<ImageObject>());
    EXPECT_EQ(entries(topObject(*editor)), common);
}

TEST(ZOrder, BringToFrontSendToBackAndDelete) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* first = test::addShapeAt(*editor, AddedShape::Rectangle, {});
    SceneObject* second = test::addShapeAt(*editor, AddedShape::Ellipse, {});
    const ImageObject& picture = editor->document().pictureObject();
    editor->designView().select(first);
    // With two children, bringing the first to front moves it to index 1.
    editor->bringToFrontAction()->trigger();
    EXPECT_EQ(picture.child(1), first);
    editor->sendToBackAction()->trigger();
    EXPECT_EQ(picture.child(0), first);
    editor->deleteObjectAction()->trigger();
    ASSERT_EQ(picture.childCount(), 1);
    EXPECT_EQ(picture.child(0), second);
    // After a delete the selection falls back to the picture.
    EXPECT_EQ(editor->designView().selected(), &picture);
    // With the picture selected, delete leaves it in place.
    editor->deleteObject();
    EXPECT_EQ(picture.childCount(), 1) << "the picture itself is never deleted";
}

TEST(ObjectDialogs, CancelPutsTheShapeBackWithoutTheShadowItGotThere) {
    const auto editor = editorWithPicture(100, 100);
    SceneObject* rectangle = test::addShapeAt(*editor, AddedShape::Rectangle, {7, 9});
    test::addShapeAt(*editor, AddedShape::Line, {});
    const QString before = writeObjectText(*rectangle);
    // Reject runs first, so accept then starts from the restored rectangle.
    for (const bool accept : {false, true}) {
        test::OnNextModal edit([accept](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            for (auto* box : dialog->findChildren<QCheckBox*>())
                if (box->text() == lang(TextKey::STR_SHADOW)) box->click();
            accept ? dialog->accept() : dialog->reject();
        });
        // Child 0 is still the rectangle in both rounds because cancelling does not reorder it.
        emit editor->designView().objectDoubleClicked(editor->document().pictureObject().child(0));
        const SceneObject* shape = editor->document().pictureObject().child(0);
        EXPECT_EQ(editor->designView().selected(), shape);
        // Only an accepted dialog keeps the shadow.
        EXPECT_EQ(shape->findEffect("shadow") != nullptr, accept);
        if (!accept) {
            // Cancelling restores the object's full text form, not just its effects.
            EXPECT_EQ(writeObjectText(*shape), before) << "exactly as it was";
        }
    }
    EXPECT_EQ(editor->document().pictureObject().child(1)->kind(), "line")
        << "the line stays on top";
}

// A text, an arrow and a star bubble with a shadow: Save writes what Merge makes.
TEST(ObjectRendering, SaveWritesWhatMergeMakes) {
    test::TempDir folder;
    const auto editor = editorWithPicture(160, 120);
    test::addShapeAt(*editor, AddedShape::Text, {10, 10});
    test::addShapeAt(*editor, AddedShape::Arrow, {20, 60});
    test::addShapeAt(*editor, AddedShape::StarBubble, {40, 30});
    // The shadow goes to the star bubble, the selected and last added object.
    editor->effectBar().box("shadow")->setChecked(true);
    editor->arrange();
    // Saving runs as background work, so the file is read only after waiting.
    editor->saveAs(QString::fromStdString(folder / "objects.png"), 1);
    test::waitForWork(*editor);
    const auto saved = LoadPicture(folder / "objects.png");
    ASSERT_TRUE(saved);
    editor->mergeObjects();
    EXPECT_FALSE(editor->document().hasObjects());
    // Merging renders into the picture exactly what was written to the file.
    EXPECT_EQ(*saved, editor->document().picture());
    // The star bubble at x 40 with width 200 reaches 240.
    EXPECT_GE(saved->Width(), 240) << "the star bubble reaches beyond the picture";
    int drawn = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) drawn += saved->Pixel(x, y) != 0xFF336699u;
    EXPECT_GT(drawn, 500) << "the objects are drawn over the picture";
}

} // namespace
} // namespace ornell
