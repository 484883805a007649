/*
 * Turns the captured region into an editable scene. A fixed ImageObject holds the region's pixels
 * as the scene's content, and annotation shapes, texts and images are added to it as child
 * objects. Every change goes through select and refresh on the underlying DesignView. Context-menu
 * actions and double-clicks go to type-specific editors, or become saveRequested and copyRequested
 * signals for the window when they hit the background. Objects are removed by first calling
 * forget, so the view drops its references, and then removing them from the background.
 */
#include "capturewindow/AnnotationSurface.h"

#include "dialogs/ObjectDialogs.h"
#include "dialogs/ShapePropertyDialog.h"
#include "dialogs/SymbolDialog.h"
#include "dialogs/TextDialog.h"
#include "rasterqt/BitmapImage.h"
#include "rasterqt/PictureFormats.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "scene/ShapeObject.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

namespace ornell::capture {

namespace {

constexpr double kLineThickness = 5;
// Where a picture chosen again for an image object goes.
constexpr QPointF kChangedPicturePlace(5, 5);

// Shadows go only on the speech bubbles and symbols; plain shapes and lines stay flat.
bool CarriesShadow(AddedShape shape) {
    return shape == AddedShape::RoundBubble || shape == AddedShape::RectangleBubble ||
           shape == AddedShape::CloudBubble || shape == AddedShape::Symbol;
}

// The shape must be one listed in addCommands(); its command supplies both the default size and
// the range for the random placement.
const AddCommand& CommandOf(AddedShape shape) {
    const auto& commands = addCommands();
    return *std::find_if(commands.begin(), commands.end(),
                         [shape](const AddCommand& command) { return command.shape == shape; });
}

} // namespace

// The size comes from the shape's add command, the same size the editor uses.
std::unique_ptr<ShapeObject> MakeAnnotationShape(AddedShape shape, const QString& symbolOutline) {
    std::unique_ptr<ShapeObject> object = makeAddedShape(shape, symbolOutline);
    const QSizeF size = CommandOf(shape).size;
    object->setSize(static_cast<float>(size.width()), static_cast<float>(size.height()));
    if (shape == AddedShape::Line) object->setOutlineThickness(kLineThickness);
    if (CarriesShadow(shape)) object->addEffect(std::make_unique<ShadowEffect>());
    return object;
}

AnnotationSurface::AnnotationSurface(const QImage& region, QWidget* parent)
    : DesignView(parent)
    , m_background(std::make_unique<ImageObject>())
    , m_random(Random::FromClock()) {
    setObjectName("AnnotationSurface");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_background->setSize(static_cast<float>(region.width()), static_cast<float>(region.height()));
    // The original wrap mode with the region's own size keeps each pixel of the capture at its
    // place, unscaled.
    m_background->setWrapMode(WrapMode::Original);
    m_background->setBitmap(FromQImage(region));
    // The background cannot be moved, resized or turned, so the captured region stays aligned with
    // the page.
    m_background->setDesignFlags(kNoMove | kNoResize | kNoRotate);
    setPageMinimumSize(region.size());
    setContent(m_background.get());
    setDesignMode(true);
    // The background starts selected, so something is always selected once the surface is shown.
    select(m_background.get());
    connect(this, &DesignView::contextMenuRequested, this, &AnnotationSurface::fillMenu);
    connect(this, &DesignView::objectDoubleClicked, this, &AnnotationSurface::edit);
}

AnnotationSurface::~AnnotationSurface() {
    // The view is detached from the content before m_background, a member, is destroyed, which
    // happens before the base class destructor runs.
    setContent(nullptr);
}

void AnnotationSurface::addShape(AddedShape shape) {
    QString outline;
    if (shape == AddedShape::Symbol) {
        SymbolDialog chooser(this);
        if (chooser.exec() != QDialog::Accepted) return;
        outline = chooser.chosenOutline();
        // An accepted chooser with no outline also adds nothing.
        if (outline.isEmpty()) return;
    }
    addShape(shape, outline);
}

void AnnotationSurface::addShape(AddedShape shape, const QString& symbolOutline) {
    std::unique_ptr<ShapeObject> object = MakeAnnotationShape(shape, symbolOutline);
    const int range = CommandOf(shape).positionRange;
    // x is drawn into its own variable first, so the draws happen x then y; function arguments
    // have no fixed order of evaluation.
    const int x = m_random.Below(range);
    object->setPos(x, m_random.Below(range));
    placeNew(std::move(object));
}

bool AnnotationSurface::addImage() {
    const QImage picture = choosePicture();
    if (picture.isNull()) return false;
    addImage(picture, {0, 0});
    return true;
}

void AnnotationSurface::addImage(const QImage& picture, QPointF place) {
    auto image = std::make_unique<ImageObject>();
    image->setPos(place);
    image->setSize(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    image->setWrapMode(WrapMode::Fit);
    image->setBitmap(FromQImage(picture));
    placeNew(std::move(image));
}

void AnnotationSurface::placeNew(std::unique_ptr<SceneObject> object) {
    // The background takes ownership and returns the placed object, which is then selected.
    select(m_background->addObject(std::move(object)));
    refresh();
}

void AnnotationSurface::reset() {
    // The selection moves to the background first, so it never points at an object being removed.
    select(m_background.get());
    while (m_background->childCount() > 0) {
        SceneObject* last = m_background->child(m_background->childCount() - 1);
        // The view forgets each object before the background removes it, so the view holds no
        // pointer to a removed object.
        forget(last);
        m_background->removeObject(last);
    }
    refresh();
}

void AnnotationSurface::deleteSelected() {
    SceneObject* object = selected();
    // The background and the page are never removed; with nothing selected, the call does nothing.
    if (!object || object == m_background.get() || object == page()) return;
    select(m_background.get());
    forget(object);
    m_background->removeObject(object);
    refresh();
}

QImage AnnotationSurface::render() {
    // Clearing the selection before rendering leaves nothing selected after the call.
    select(nullptr);
    return ToQImage(renderObject(*m_background, true));
}

void AnnotationSurface::fillMenu(SceneObject* object, QMenu* menu) {
    // An empty spot, the background or the page gets the surface-wide actions; each one only emits
    // a signal or calls reset.
    if (!object || object == m_background.get() || object == page()) {
        menu->addAction(lang(TextKey::BTN_RESET), this, &AnnotationSurface::reset);
        menu->addAction(lang(TextKey::STR_SAVE_PIC), this, &AnnotationSurface::saveRequested);
        menu->addAction(lang(TextKey::BTN_SAVETO_CLIPBRD), this, &AnnotationSurface::copyRequested);
        return;
    }
    // The object clicked is selected first, so the remove action deletes this object and not an
    // earlier selection.
    select(object);
    menu->addAction(lang(TextKey::BTN_SEND_BACK), this, [this, object] {
        m_background->sendToBack(object);
        refresh();
    });
    menu->addAction(lang(TextKey::BTN_BRING_FRONT), this, [this, object] {
        m_background->bringToFront(object);
        refresh();
    });
    menu->addAction(lang(TextKey::BTN_REMOVE), this, &AnnotationSurface::deleteSelected);
    // Both casts are tried, so an object that is both a text and a shape gets both edit entries.
    if (auto* text = dynamic_cast<TextObject*>(object))
        menu->addAction(lang(TextKey::BTN_TEXT_FONT), this, [this, text] { editText(*text); });
    if (auto* shape = dynamic_cast<ShapeObject*>(object))
        menu->addAction(lang(TextKey::BTN_PROPERTY), this, [this, shape] { editShape(*shape); });
}

void AnnotationSurface::edit(SceneObject* object) {
    if (!object || object == m_background.get() || object == page()) {
        emit saveRequested();
        return;
    }
    // The checks run in this order and the first match wins, so a text object never gets the shape
    // dialog here.
    if (auto* text = dynamic_cast<TextObject*>(object))
        editText(*text);
    else if (auto* shape = dynamic_cast<ShapeObject*>(object))
        editShape(*shape);
    else if (auto* image = dynamic_cast<ImageObject*>(object))
        changePicture(*image);
}

void AnnotationSurface::editText(TextObject& text) {
    TextDialog dialog(text, this);
    // The selection goes to the object that runObjectDialog reports, which may differ from the one
    // given.
    select(runObjectDialog(text, dialog).object);
    refresh();
}

void AnnotationSurface::editShape(ShapeObject& shape) {
    // A new dialog each time: the capture lives briefly and edits few shapes.
    ShapePropertyDialog dialog(this);
    dialog.load(shape);
    select(runObjectDialog(shape, dialog).object);
    refresh();
}

void AnnotationSurface::changePicture(ImageObject& image) {
    const QImage picture = choosePicture();
    if (picture.isNull()) return;
    // A replaced picture moves to a fixed spot and takes the new picture's pixel size, whatever
    // its earlier place and size.
    image.setPos(kChangedPicturePlace);
    image.setSize(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    image.setBitmap(FromQImage(picture));
    select(&image);
    refresh();
}

QImage AnnotationSurface::choosePicture() {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QString(), QString::fromLatin1(kOpenFilter));
    // An empty name means the dialog was cancelled; this gives a null image without a warning.
    if (file.isEmpty()) return {};
    std::string error;
    const auto picture = LoadAnyPicture(file.toStdString(), &error);
    // A loaded but empty picture is treated like a failed load, and the warning names the file and
    // the loader's error text.
    if (!picture || picture->Empty()) {
        QMessageBox::warning(this, lang(TextKey::STR_WARN),
                             lang(TextKey::STR_OPEN_FAILED)
                                 .arg(QFileInfo(file).fileName(), QString::fromStdString(error)));
        return {};
    }
    return ToQImage(*picture);
}

} // namespace ornell::capture
