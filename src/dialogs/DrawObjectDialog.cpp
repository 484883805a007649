/*
 * Implements the window for drawing objects over the work picture. A DrawObjectLayer on the view
 * holds the objects and the selection, a properties panel shows and edits the current object, and
 * actions appear in the menu bar and a popup menu. Property changes and commands change objects
 * through m_layer->editCurrent or the layer's own methods. The layer's signals enable or disable
 * the actions and refresh the panel. m_contextPoint carries a right-click's place into addObject
 * while the popup is open. Accepting draws the objects onto the work picture with drawObjectsOnto
 * and stores the result as the editable picture.
 */
#include "dialogs/DrawObjectDialog.h"

#include "dialogs/DrawObjectAngleDialog.h"
#include "dialogs/DrawObjectLayer.h"
#include "dialogs/DrawObjectPaint.h"
#include "dialogs/DrawObjectProperties.h"
#include "dialogs/DrawObjectText.h"
#include "dialogs/PictureFileDialog.h"
#include "dialogs/PictureView.h"
#include "rasterqt/BitmapImage.h"
#include "shell/Lang.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

namespace ornell {
namespace {

// Where a new object goes when no context menu gave a place.
constexpr QPointF kDefaultPlace(20, 20);
constexpr double kExtension = 50;

struct AddEntry {
    DrawObjectKind kind;
    const char* role;
    std::optional<TextKey> caption;
    const char* untranslated;
};

const AddEntry kAddEntries[] = {
    {DrawObjectKind::Line, "addLine", TextKey::BTN_ADD_LINE, nullptr},
    {DrawObjectKind::Bezier, "addBezier", TextKey::BTN_ADD_BEZIER, nullptr},
    {DrawObjectKind::WideBezier, "addWideBezier", std::nullopt, "Add &WideBezier"},
    {DrawObjectKind::Rectangle, "addRectangle", TextKey::BTN_ADD_RECT, nullptr},
    {DrawObjectKind::Ellipse, "addEllipse", TextKey::BTN_ADD_Ellipse, nullptr},
    {DrawObjectKind::Diamond, "addDiamond", TextKey::BTN_ADD_DIAMOND, nullptr},
    {DrawObjectKind::Star, "addStar", TextKey::BTN_ADD_STAR, nullptr},
    {DrawObjectKind::Arc, "addArc", TextKey::BTN_ADD_ARC, nullptr},
    {DrawObjectKind::Arrow, "addArrow", TextKey::BTN_ADD_ARROW, nullptr},
    {DrawObjectKind::Picture, "addPicture", TextKey::BTN_ADD_Graphic, nullptr},
    {DrawObjectKind::Polygon, "addPolygon", std::nullopt, "Add &Polygon"},
    {DrawObjectKind::Point, "addPoint", TextKey::BTN_ADD_POINT, nullptr},
};

} // namespace

DrawObjectDialog::DrawObjectDialog(QWidget* parent)
    : WorkspaceDialog(TextKey::STR_SPEICAL_OBJ, parent)
    , m_layer(new DrawObjectLayer(view()))
    , m_properties(new DrawObjectProperties(this))
    , m_pictureSource([this] { return askForFillPicture(this); })
    , m_contextPoint(kDefaultPlace) {
    controls()->addWidget(m_properties, 1);
    createActions();
    createMenus();
    connect(m_layer, &DrawObjectLayer::selectionChanged, this, [this] {
        enableActions();
        showCurrent();
    });
    connect(m_layer, &DrawObjectLayer::currentEdited, this, &DrawObjectDialog::showCurrent);
    connect(m_layer, &DrawObjectLayer::contextMenuAsked, this, &DrawObjectDialog::showContextMenu);
    // Turns a setter taking (object, value) into a slot: each value a property signal sends is
    // applied to the current object through editCurrent.
    auto edit = [this](auto change) {
        return [this, change](auto value) {
            m_layer->editCurrent([&](DrawObject& object) { change(object, value); });
        };
    };
    connect(m_properties, &DrawObjectProperties::strokeChanged, this,
            edit([](DrawObject& object, QColor colour) { object.stroke = colour; }));
    connect(m_properties, &DrawObjectProperties::fillChanged, this,
            edit([](DrawObject& object, QColor colour) { object.fill = colour; }));
    // The panel gives the width as an int; it is stored as the object's double width.
    connect(m_properties, &DrawObjectProperties::widthChanged, this,
            edit([](DrawObject& object, int width) { object.width = width; }));
    connect(m_properties, &DrawObjectProperties::dashChanged, this,
            edit([](DrawObject& object, Qt::PenStyle dash) { object.dash = dash; }));
    connect(m_properties, &DrawObjectProperties::angleChanged, this,
            edit([](DrawObject& object, int degrees) {
                // Point kinds have no angle, so an angle from the panel leaves them as they are.
                if (isBoxKind(object.kind)) object.angle = degrees;
            }));
    enableActions();
}

QAction* DrawObjectDialog::command(const QString& caption, const char* role,
                                   const QKeySequence& keys, std::function<void()> run) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(role));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void DrawObjectDialog::createActions() {
    for (const AddEntry& entry : kAddEntries) {
        const QString caption =
            entry.caption ? lang(*entry.caption) : QString::fromLatin1(entry.untranslated);
        m_addActions.push_back(
            command(caption, entry.role, {}, [this, kind = entry.kind] { addObject(kind); }));
    }
    m_okAction = command(lang(TextKey::BTN_OK), "okAction", {}, [this] { accept(); });
    m_cancelAction = command(lang(TextKey::BTN_CANCEL), "cancelAction", {}, [this] { reject(); });
    m_frontAction = command(lang(TextKey::BTN_BRING_FRONT), "bringToFrontAction",
                            QKeySequence("Ctrl+F"), [this] { m_layer->bringSelectedToFront(); });
    m_backAction = command(lang(TextKey::BTN_SEND_BACK), "sendToBackAction", QKeySequence("Ctrl+B"),
                           [this] { m_layer->sendSelectedToBack(); });
    m_extendAction =
        command(lang(TextKey::BTN_EXTEND_LINE), "extendLineAction", {}, [this] { extendLine(); });
    m_rotateAction = command(lang(TextKey::BTN_ROTATE), "rotateAction", QKeySequence("Ctrl+R"),
                             [this] { rotate(); });
    m_changeImageAction = command(lang(TextKey::BTN_CHNAGE_IMAGE), "changeImageAction", {},
                                  [this] { changeImage(); });
    m_selectAllAction = command(lang(TextKey::BTN_SEL_ALL), "selectAllAction",
                                QKeySequence::SelectAll, [this] { m_layer->selectAll(); });
    m_copyAction = command(lang(TextKey::BTN_COPY), "copyAction", QKeySequence::Copy,
                           [this] { copyObjects(); });
    m_pasteAction = command(lang(TextKey::BTN_PASTE), "pasteAction", QKeySequence::Paste,
                            [this] { pasteObjects(); });
    m_deleteAction = command(lang(TextKey::BTN_DEL), "deleteAction", QKeySequence::Delete,
                             [this] { deleteSelected(); });
    // Delete, copy and paste belong to the drawing area: elsewhere in the window (a spin box of
    // the properties) the keys keep their usual meaning.
    for (QAction* action : {m_copyAction, m_pasteAction, m_deleteAction}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        m_layer->addAction(action);
    }
    // These are added to the dialog itself, so their shortcuts work wherever focus is in the
    // window.
    for (QAction* action : {m_frontAction, m_backAction, m_rotateAction, m_selectAllAction})
        addAction(action);
}

void DrawObjectDialog::createMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(lang(TextKey::BTN_FILE));
    file->addActions({m_okAction, m_cancelAction});
    QMenu* add = bar->addMenu(lang(TextKey::BTN_ADD_OBJECTS));
    for (QAction* action : m_addActions) add->addAction(action);
    QMenu* edit = bar->addMenu(lang(TextKey::BTN_EDIT));
    const QList<QAction*> order = {m_frontAction, m_backAction};
    const QList<QAction*> shape = {m_extendAction, m_rotateAction, m_changeImageAction};
    const QList<QAction*> clipboard = {m_selectAllAction, m_copyAction, m_pasteAction,
                                       m_deleteAction};
    m_popup = new QMenu(this);
    for (QAction* action : m_addActions) m_popup->addAction(action);
    // The Edit menu and the popup get the same three groups. The popup also starts with the Add
    // actions, so objects can be added at the clicked place.
    for (QMenu* menu : {edit, m_popup}) {
        menu->addSeparator();
        menu->addActions(order);
        menu->addSeparator();
        menu->addActions(shape);
        menu->addSeparator();
        menu->addActions(clipboard);
    }
    layout()->setMenuBar(bar);
}

void DrawObjectDialog::enableActions() {
    const std::size_t selected = m_layer->selectedCount();
    const DrawObject* current = m_layer->current();
    for (QAction* action : {m_frontAction, m_backAction, m_copyAction, m_deleteAction})
        action->setEnabled(selected > 0);
    m_rotateAction->setEnabled(current != nullptr);
    m_extendAction->setEnabled(current && isExtendableKind(current->kind));
    m_changeImageAction->setEnabled(current && current->kind == DrawObjectKind::Picture);
}

void DrawObjectDialog::showCurrent() {
    m_properties->showObject(m_layer->current());
}

void DrawObjectDialog::showContextMenu(QPointF at, QPoint globalPosition) {
    m_contextPoint = at;
    // Enabled states are recomputed before the popup opens, so its entries match the current
    // selection.
    enableActions();
    m_popup->exec(globalPosition);
    // exec returns only after the popup closes, so an Add chosen from it places the object at the
    // clicked point. Later Adds from the menu bar use the default place again.
    m_contextPoint = kDefaultPlace;
}

void DrawObjectDialog::setPictureSource(std::function<std::optional<Bitmap32>()> source) {
    m_pictureSource = std::move(source);
}

void DrawObjectDialog::addObject(DrawObjectKind kind) {
    QImage picture;
    if (kind == DrawObjectKind::Picture) {
        const std::optional<Bitmap32> chosen = m_pictureSource();
        // If the chooser gives nothing or an empty picture, no object is added.
        if (!chosen || chosen->Empty()) return;
        picture = ToQImage(*chosen);
    }
    m_layer->add({newDrawObject(kind, m_contextPoint, picture)});
}

void DrawObjectDialog::copyObjects() {
    const std::vector<DrawObject> selected = m_layer->selectedObjects();
    if (selected.empty()) return;
    // The selection goes on the clipboard as text. Pasting reads it back with readDrawObjects, and
    // an empty result adds nothing.
    QGuiApplication::clipboard()->setText(writeDrawObjects(selected));
}

void DrawObjectDialog::pasteObjects() {
    std::vector<DrawObject> objects = readDrawObjects(QGuiApplication::clipboard()->text());
    if (!objects.empty()) m_layer->add(std::move(objects));
}

void DrawObjectDialog::deleteSelected() {
    // The panel is cleared before removal, so it stops showing an object that is about to go.
    m_properties->showObject(nullptr);
    m_layer->removeSelected();
}

void DrawObjectDialog::extendLine() {
    m_layer->editCurrent([](DrawObject& object) { extendDrawObject(object, kExtension); });
}

void DrawObjectDialog::changeImage() {
    const DrawObject* current = m_layer->current();
    if (!current || current->kind != DrawObjectKind::Picture) return;
    const std::optional<Bitmap32> chosen = m_pictureSource();
    if (!chosen || chosen->Empty()) return;
    // The image is converted once and captured. The box takes the new image's size but keeps its
    // top-left corner and angle.
    m_layer->editCurrent([picture = ToQImage(*chosen)](DrawObject& object) {
        object.picture = picture;
        object.box.setSize(QSizeF(picture.size()));
    });
}

void DrawObjectDialog::rotate() {
    const DrawObject* current = m_layer->current();
    if (!current) return;
    // Kinds with an angle are set to the slider's value; the others have none and are turned
    // by each step the slider makes.
    const bool hasAngle = isBoxKind(current->kind);
    const int start =
        hasAngle ? static_cast<int>(std::lround(std::remainder(current->angle, 360.0))) : 0;
    // `turned` holds the last slider value already applied. The callback refers to it by
    // reference, which is valid because exec below returns only after the slider window has
    // closed.
    int turned = 0;
    auto change = [this, hasAngle, &turned](int degrees) {
        // Point kinds are turned by the difference from the last value. For example, slider values
        // 10 and then 25 give turns of 10 and 15. Cancelling hands back 0, which turns by −25 and
        // restores the points.
        m_layer->editCurrent([hasAngle, degrees, step = degrees - turned](DrawObject& object) {
            if (hasAngle)
                object.angle = degrees;
            else
                rotateDrawObject(object, step);
        });
        turned = degrees;
    };
    DrawObjectAngleDialog angle(lang(hasAngle ? TextKey::STR_ANGLE : TextKey::BTN_ROTATE), start,
                                change, this);
    // The slider window opens at the mouse pointer.
    angle.move(QCursor::pos());
    angle.exec();
}

Bitmap32 DrawObjectDialog::result() const {
    // Draws the objects onto the work picture and returns the drawing, leaving the layer's objects
    // unchanged.
    return drawObjectsOnto(workPicture(), m_layer->objects());
}

void DrawObjectDialog::done(int result) {
    // Only an accepted window writes the drawing into the editable picture.
    if (result == Accepted) editablePicture() = this->result();
    WorkspaceDialog::done(result);
}

void DrawObjectDialog::pictureLoaded() {
    // A loaded picture that is not empty is kept as it is.
    if (!workPicture().Empty()) return;
    // Nothing to draw on: a white sheet the size of the view, and of a small page at least,
    // since a view not laid out yet (the window is loaded before it is shown) is tiny.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, a 300 × 200 view with 16-pixel scroll bars gives 284 × 184, which grows to 640
    // × 480. A 1000 × 700 view gives 984 × 684.
    const QSize size = (view()->size() - QSize(bar, bar)).expandedTo(QSize(640, 480));
    Bitmap32& picture = editablePicture();
    picture = Bitmap32(size.width(), size.height(), 0xFFFFFFFF);
    // The whole new picture is reported as changed.
    emit pictureChanged(QRect(0, 0, picture.Width(), picture.Height()));
}

} // namespace ornell
