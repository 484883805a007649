// The overlay objects' commands and bars: adding objects, the property and effect bars that
// edit the selected one, and which object commands are available when.
#include "editor/EditorWindow.h"

#include "dialogs/SymbolDialog.h"
#include "editor/EditorDocument.h"
#include "editor/ObjectEffectBar.h"
#include "editor/ObjectPropertyBar.h"
#include "rasterqt/BitmapImage.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/ObjectEffects.h"
#include "scene/ShapeObject.h"
#include "shell/Lang.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace ornell {
namespace {

// The glow the effect bar adds is red, brighter on a photo than the effect's own gold.
const QColor kAddedGlow(0xFF, 0, 0);
// Decorations land anywhere in the picture's top-left corner; symbols at a set size.
constexpr int kDecorationPositionRange = 150;
constexpr float kDecorationSymbolSide = 100;

} // namespace

// Builds the object commands once. Text and image come first in the add list, then every other
// entry of addCommands in its order; text is skipped there because it is already in the list.
void EditorWindow::createObjectActions() {
    auto command = [this](const QString& caption, const QKeySequence& shortcut,
                          std::function<void()> run) {
        return makeCommand(caption, shortcut, std::move(run));
    };
    m_addObjectActions.push_back(
        command(lang(TextKey::BTN_ADD_TEXT), {}, [this] { addShape(AddedShape::Text); }));
    m_addObjectActions.push_back(
        command(lang(TextKey::BTN_ADD_IMAGE), {}, [this] { addImageObject(); }));
    for (const AddCommand& add : addCommands()) {
        if (add.shape == AddedShape::Text) continue;
        m_addObjectActions.push_back(
            command(lang(add.caption), {}, [this, shape = add.shape] { addShape(shape); }));
    }
    m_copyAction = command(lang(TextKey::BTN_COPY), QKeySequence::Copy, [this] { copyObject(); });
    m_pasteAction =
        command(lang(TextKey::BTN_PASTE), QKeySequence::Paste, [this] { pasteObject(); });
    // The caption is the paste text followed by the add-image text in brackets.
    m_pasteAsObjectAction = command(
        QStringLiteral("%1 (%2)").arg(lang(TextKey::BTN_PASTE), lang(TextKey::BTN_ADD_IMAGE)),
        QKeySequence("Ctrl+Shift+V"), [this] { pasteAsObject(); });
    m_duplicateAction =
        command(QStringLiteral("Duplicate"), QKeySequence("Ctrl+D"), [this] { duplicateObject(); });
    m_deleteObjectAction =
        command(lang(TextKey::BTN_REMOVE), QKeySequence::Delete, [this] { deleteObject(); });
    m_bringToFrontAction = command(lang(TextKey::BTN_BRING_FRONT), {}, [this] { bringToFront(); });
    m_sendToBackAction = command(lang(TextKey::BTN_SEND_BACK), {}, [this] { sendToBack(); });
    m_deleteObjectAction->setIcon(QIcon::fromTheme("edit-delete"));
}

// Puts the add commands in a menu and also behind an instant-popup toolbar button. Both new
// buttons go in at count() - 1, so the row's last layout item stays last.
QMenu* EditorWindow::createObjectMenu() {
    auto* menu = new QMenu(lang(TextKey::BTN_ADD_OBJECTS), this);
    for (QAction* action : m_addObjectActions) menu->addAction(action);
    // The toolbar offers the same commands behind one button.
    auto* button = new QToolButton(m_commandRow);
    button->setText(lang(TextKey::BTN_ADD_OBJECTS));
    button->setToolTip(lang(TextKey::BTN_ADD_OBJECTS));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setAutoRaise(true);
    auto* layout = static_cast<QHBoxLayout*>(m_commandRow->layout());
    layout->insertWidget(layout->count() - 1, button);
    auto* remove = new QToolButton(m_commandRow);
    remove->setDefaultAction(m_deleteObjectAction);
    remove->setAutoRaise(true);
    layout->insertWidget(layout->count() - 1, remove);
    return menu;
}

void EditorWindow::createObjectBars() {
    m_propertyBar = new ObjectPropertyBar(m_propertyRow);
    m_effectBar = new ObjectEffectBar(m_effectRow);
    // Each bar goes into its row before the last layout item with stretch 1, so it takes the row's
    // spare width.
    for (auto [row, bar] : {std::pair<QWidget*, QWidget*>{m_propertyRow, m_propertyBar},
                            {m_effectRow, m_effectBar}}) {
        auto* layout = static_cast<QHBoxLayout*>(row->layout());
        layout->insertWidget(layout->count() - 1, bar, 1);
        row->show();
    }
    // Builds the join key from the control, the selected overlay's name and m_selectionSerial, for
    // example "opacity Star 4". Repeated changes from one control keep one key until
    // showSelectedObject bumps the serial, while colour and dash edits pass an empty key.
    auto key = [this](const char* control) {
        const SceneObject* object = selectedOverlay();
        return QStringLiteral("%1 %2 %3")
            .arg(QString::fromLatin1(control), object ? object->name() : QString())
            .arg(m_selectionSerial);
    };
    connect(m_propertyBar, &ObjectPropertyBar::thicknessChanged, this, [this, key](int value) {
        editSelectedShape(key("thickness"),
                          [value](ShapeObject& shape) { shape.setOutlineThickness(value); });
    });
    connect(m_propertyBar, &ObjectPropertyBar::strokeColourChanged, this, [this](QColor colour) {
        editSelectedShape({}, [colour](ShapeObject& shape) { shape.setOutlineColor(colour); });
    });
    connect(m_propertyBar, &ObjectPropertyBar::fillColourChanged, this, [this](QColor colour) {
        // Choosing a fill colour also turns fill on, so the colour shows even on a shape that had
        // none.
        editSelectedShape({}, [colour](ShapeObject& shape) {
            shape.setFillEnabled(true);
            shape.setFillColor(colour);
        });
    });
    connect(m_propertyBar, &ObjectPropertyBar::dashChanged, this, [this](int dash) {
        // The bar's int is cast straight to DashStyle, so its values must match that enum.
        editSelectedShape({}, [dash](ShapeObject& shape) { shape.setDash(DashStyle(dash)); });
    });
    connect(m_propertyBar, &ObjectPropertyBar::opacityChanged, this, [this, key](int tenths) {
        // The bar works in tenths: 7 becomes an opacity of 0.7.
        editSelected(key("opacity"),
                     [tenths](SceneObject& object) { object.setOpacity(tenths / 10.0); });
    });
    connect(m_propertyBar, &ObjectPropertyBar::rotationChanged, this, [this, key](int degrees) {
        editSelected(key("rotation"),
                     [degrees](SceneObject& object) { object.setRotation(degrees); });
    });
    connect(m_effectBar, &ObjectEffectBar::effectSwitched, this, &EditorWindow::switchEffect);

    // The bottom bar's z-order buttons.
    auto* bottom = static_cast<QHBoxLayout*>(m_bottomBar->layout());
    for (QAction* action : {m_bringToFrontAction, m_sendToBackAction}) {
        auto* button = new QToolButton(m_bottomBar);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setDefaultAction(action);
        bottom->addWidget(button);
    }
}

// Everything is off while busy or cropping. Copy and duplicate also need an overlay, or the
// picture object selected with a picture or objects to show. Delete and the z-order commands need
// an overlay.
void EditorWindow::updateObjectActions() {
    const bool editable = !m_busy && !isCropping();
    const bool overlay = selectedOverlay() != nullptr;
    const SceneObject* selected = m_designView->selected();
    const bool picture = selected == &m_document->pictureObject() &&
                         (!m_document->isEmpty() || m_document->hasObjects());
    for (QAction* action : m_addObjectActions) action->setEnabled(editable);
    m_copyAction->setEnabled(editable && (overlay || picture));
    m_duplicateAction->setEnabled(editable && (overlay || picture));
    m_pasteAction->setEnabled(editable);
    m_pasteAsObjectAction->setEnabled(editable);
    for (QAction* action : {m_deleteObjectAction, m_bringToFrontAction, m_sendToBackAction})
        action->setEnabled(editable && overlay);
}

void EditorWindow::showSelectedObject() {
    // A new serial gives the next edits new join keys, so edits to a fresh selection are not keyed
    // like those of the previous one.
    ++m_selectionSerial;
    SceneObject* overlay = selectedOverlay();
    // The property bar sees the selection even when it is the picture, with a flag saying whether
    // it is an overlay; the effect bar gets the overlay or null.
    m_propertyBar->showObject(m_designView->selected(), overlay != nullptr);
    m_effectBar->showObject(overlay, overlay != nullptr);
}

// This is the common path for bar edits. Nothing happens without a selected overlay or while busy;
// otherwise the edit runs, the object and view are redrawn, and the document is told of the edit
// with the join key.
void EditorWindow::editSelected(const QString& joinKey,
                                const std::function<void(SceneObject&)>& edit) {
    SceneObject* object = selectedOverlay();
    if (!object || m_busy) return;
    edit(*object);
    object->update();
    m_designView->refresh();
    m_document->noteObjectEdited(joinKey);
}

void EditorWindow::editSelectedShape(const QString& joinKey,
                                     const std::function<void(ShapeObject&)>& edit) {
    // For an overlay that is not a ShapeObject the cast fails and edit is not run.
    editSelected(joinKey, [&edit](SceneObject& object) {
        if (auto* shape = dynamic_cast<ShapeObject*>(&object)) edit(*shape);
    });
}

// An effect is made the first time its box is ticked; later ticks only switch it.
void EditorWindow::switchEffect(const QString& kind, bool on) {
    editSelected({}, [&kind, on](SceneObject& object) {
        if (SceneEffect* effect = object.findEffect(kind)) {
            effect->enabled = on;
            return;
        }
        // A null from makeEffect leaves the object without the effect.
        std::unique_ptr<SceneEffect> effect = makeEffect(kind);
        if (!effect) return;
        // Only a glow gets the added colour; other effects keep the colours they are made with.
        if (auto* glow = dynamic_cast<GlowEffect*>(effect.get())) glow->color = kAddedGlow;
        effect->enabled = on;
        object.addEffect(std::move(effect));
    });
}

void EditorWindow::addShape(AddedShape shape) {
    if (m_busy || isCropping()) return;
    const auto& commands = addCommands();
    // The command for shape supplies the size, the placement range and whether to arrange, so
    // every shape passed here must have an entry in addCommands.
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [shape](const AddCommand& c) { return c.shape == shape; });
    QString outline;
    // A symbol needs an outline from the dialog; on cancel or an empty choice nothing is added and
    // the view is only arranged.
    if (shape == AddedShape::Symbol) {
        SymbolDialog chooser(this);
        if (chooser.exec() == QDialog::Accepted) outline = chooser.chosenOutline();
        if (outline.isEmpty()) {
            arrange();
            return;
        }
    }
    std::unique_ptr<ShapeObject> object = makeAddedShape(shape, outline);
    object->setSize(static_cast<float>(command->size.width()),
                    static_cast<float>(command->size.height()));
    placeAtRandom(std::move(object), command->positionRange, command->arrange);
}

// Adds a symbol at a fixed 100 by 100 size within kDecorationPositionRange, refreshing the view
// without arranging it.
void EditorWindow::addDecorationSymbol(const QString& outline) {
    if (m_busy || isCropping()) return;
    std::unique_ptr<ShapeObject> object = makeAddedShape(AddedShape::Symbol, outline);
    object->setSize(kDecorationSymbolSide, kDecorationSymbolSide);
    placeAtRandom(std::move(object), kDecorationPositionRange, false);
}

void EditorWindow::addDecorationPicture(const QImage& picture) {
    // A null picture adds nothing; otherwise the picture keeps its pixel size and is stretched to
    // its frame.
    if (m_busy || isCropping() || picture.isNull()) return;
    auto image = std::make_unique<ImageObject>();
    image->setSize(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    image->setWrapMode(WrapMode::Stretch);
    image->setBitmap(FromQImage(picture));
    placeAtRandom(std::move(image), kDecorationPositionRange, false);
}

void EditorWindow::placeAtRandom(std::unique_ptr<SceneObject> object, int positionRange,
                                 bool arrangeAfter) {
    // The generator is reseeded before each placement. x is drawn in its own statement so it is
    // always the first draw, since the order of two draws inside one call's arguments would be
    // unspecified.
    m_random.Randomize();
    const int x = m_random.Below(positionRange);
    object->setPos(x, m_random.Below(positionRange));
    placeNewObject(std::move(object), arrangeAfter);
}

// Adds an image chosen by file. A cancelled or failed load adds nothing; otherwise the image goes
// at (50, 50) at its own size in Fit mode and the view is arranged.
void EditorWindow::addImageObject() {
    if (m_busy || isCropping()) return;
    std::optional<Bitmap32> picture = chooseObjectPicture();
    if (!picture) return;
    auto image = std::make_unique<ImageObject>();
    image->setPos(50, 50);
    image->setSize(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    image->setWrapMode(WrapMode::Fit);
    image->setBitmap(std::move(*picture));
    placeNewObject(std::move(image), true);
}

// The document takes ownership and hands back the object it keeps, which is then selected;
// arrangeAfter picks a full arrange over a plain refresh.
void EditorWindow::placeNewObject(std::unique_ptr<SceneObject> object, bool arrangeAfter) {
    SceneObject* added = m_document->addObject(std::move(object));
    m_designView->select(added);
    if (arrangeAfter)
        arrange();
    else
        m_designView->refresh();
}

} // namespace ornell
