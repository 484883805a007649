// The document operations every picture tool relies on: load, set, checkpoint, undo, reset,
// merge, arrange, fit and zoom.
#include "editor/PicDesigner.h"

#include "common/Log.h"
#include "editor/Guarded.h"
#include "editor/TrackScale.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "shell/Lang.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace ornell {
namespace {

// The page's size on the design surface.
QSizeF pageSize(const DesignView& view) {
    return QSizeF(view.page()->width(), view.page()->height());
}

} // namespace

// The horizontal scale stands for the zoom, since trackScaleChange always sets both scale factors
// to the same value.
double EditorWindow::zoom() const {
    return EditorStore->scaleX();
}

// Only the bitmap changes here. Callers whose picture changes size follow this with
// sizePictureObjectToPicture or set the size themselves.
void EditorWindow::setPicture(Bitmap32 bitmap) {
    EditorStore->setBitmap(std::move(bitmap));
}

// One scene unit per pixel before scaling: an 800x600 picture makes an 800x600 object.
void EditorWindow::sizePictureObjectToPicture() {
    EditorStore->setSize(static_cast<float>(rootBitmap().Width()),
                         static_cast<float>(rootBitmap().Height()));
}

// Starts over with a picture. It is shown, kept in m_original for actResetAllExecute, placed at
// (5, 5) at its own size, stripped of the objects on top and deselected.
void EditorWindow::loadNewPicture(const Bitmap32& bitmap) {
    setPicture(bitmap);
    m_original = bitmap;
    showOriginalPicture();
    EditorStore->setPos(5, 5);
    sizePictureObjectToPicture();
    EditorStore->setWrapMode(WrapMode::Original);
    EditorStore->deleteChildren();
    EditorStore->update();
    vgSceneDesigner->clearSelection();
    updateActions();
}

// A null bitmap changes nothing. Otherwise the picture replaces the old one and its objects, and
// is centred on each axis where it fits: a 600-wide picture on an 800-wide page goes to x = 100,
// while one wider than the page stays at 0.
void EditorWindow::setRootBitmap(const Bitmap32* bitmap) {
    if (!bitmap) return;
    setPicture(*bitmap);
    EditorStore->deleteChildren();
    sizePictureObjectToPicture();
    EditorStore->setPos(0, 0);
    const QSizeF page = pageSize(*vgSceneDesigner);
    if (EditorStore->width() <= page.width())
        EditorStore->setX((page.width() - EditorStore->width()) / 2);
    if (EditorStore->height() < page.height())
        EditorStore->setY((page.height() - EditorStore->height()) / 2);
    EditorStore->setWrapMode(WrapMode::Original);
    vgSceneDesigner->select(EditorStore);
    updateActions();
}

// Answers whether a command may go on to change the picture. With no picture it first gets one, by
// opening a file or merging the objects, and answers whether that gave a picture, storing nothing.
// Otherwise the current picture goes on the undo history; a failure there is logged and answers
// false, so the caller leaves the picture alone.
bool EditorWindow::checkpoint() {
    if (rootBitmap().Empty()) {
        // No picture yet: one is opened, or the objects become one. Nothing to remember.
        if (EditorStore->childCount() == 0)
            btnOpenClick();
        else
            actMergeLayersExecute();
        return !rootBitmap().Empty();
    }
    try {
        m_history.push(rootBitmap());
    } catch (const std::exception& error) {
        LogLine(std::string("Checkpoint failed: ") + error.what());
        return false;
    }
    updateActions();
    return true;
}

// With nothing to undo, only the actions are refreshed. pop() removes its entry only after
// decoding it, so an undo that fails inside runGuarded leaves the history as it was.
void EditorWindow::actUndoExecute() {
    if (m_history.empty()) {
        updateActions();
        return;
    }
    runGuarded("Undo", [this] {
        setPicture(m_history.pop());
        sizePictureObjectToPicture();
        arrange();
    });
    updateActions();
}

// The objects always go, but the first picture comes back only when some picture is shown.
void EditorWindow::actResetAllExecute() {
    if (!rootBitmap().Empty()) {
        setPicture(m_original);
        sizePictureObjectToPicture();
    }
    EditorStore->deleteChildren();
    vgSceneDesigner->select(EditorStore);
    vgSceneDesigner->refresh();
    arrange();
    updateActions();
}

// With neither a picture nor objects there is nothing to merge, so a file is opened instead.
// Otherwise the object and its children are rendered into one bitmap, the children are deleted and
// the rendering becomes the picture.
void EditorWindow::actMergeLayersExecute() {
    if (rootBitmap().Empty() && EditorStore->childCount() == 0) {
        btnOpenClick();
        return;
    }
    vgSceneDesigner->clearSelection();
    runGuarded("Merge", [this] {
        Bitmap32 merged = renderObject(*EditorStore, true);
        EditorStore->deleteChildren();
        setPicture(std::move(merged));
        sizePictureObjectToPicture();
    });
    vgSceneDesigner->select(EditorStore);
    updateActions();
}

// Only grows: the size becomes the largest right and bottom edge of itself, its children and the
// bitmap. A 400x300 picture with a child 100 wide at x = 350 grows to 450 wide, while a mirrored
// child of width -100 there reaches only 250.
void EditorWindow::growToObjects() {
    float width = EditorStore->width(), height = EditorStore->height();
    for (const SceneObject* object : EditorStore->children()) {
        width = std::max(width, static_cast<float>(object->x()) + object->width());
        height = std::max(height, static_cast<float>(object->y()) + object->height());
    }
    if (!rootBitmap().Empty()) {
        width = std::max(width, static_cast<float>(rootBitmap().Width()));
        height = std::max(height, static_cast<float>(rootBitmap().Height()));
    }
    EditorStore->setSize(width, height);
}

// Keeps at least 32x32 units, then centres the shown size on the page or, when it is larger, pins
// it 5 units from the edge. At scale 1.5 a 400-wide picture shows 600 wide and goes to x = 100 on
// an 800-wide page; at 2.5 it shows 1000 wide and goes to x = 5.
void EditorWindow::arrange() {
    growToObjects();
    EditorStore->setSize(std::max(EditorStore->width(), 32.0f),
                         std::max(EditorStore->height(), 32.0f));
    const QSizeF page = pageSize(*vgSceneDesigner);
    const double shownWidth = EditorStore->width() * EditorStore->scaleX();
    const double shownHeight = EditorStore->height() * EditorStore->scaleY();
    EditorStore->setPos(shownWidth > page.width() ? 5 : (page.width() - shownWidth) / 2,
                        shownHeight > page.height() ? 5 : (page.height() - shownHeight) / 2);
    EditorStore->update();
}

// Zooms out only when the picture overflows, by the ratio of the axis that overflows most, then
// centres. For example, 1600x600 on an 800x600 page gives 0.5 against 1.0, so level 5. A page of
// zero size skips the zoom.
void EditorWindow::fitToPage() {
    growToObjects();
    const QSizeF page = pageSize(*vgSceneDesigner);
    const double width = EditorStore->width(), height = EditorStore->height();
    if ((width > page.width() || height > page.height()) && page.width() > 0 && page.height() > 0) {
        const double d = width / page.width() > height / page.height() ? page.width() / width
                                                                       : page.height() / height;
        TrackScale->setLevel(d * 10);
    }
    EditorStore->setPos((page.width() - std::abs(width * EditorStore->scaleX())) / 2,
                        (page.height() - std::abs(height * EditorStore->scaleY())) / 2);
    EditorStore->update();
}

// The level counts tenths of scale and the label shows percent: level 15 gives scale 1.5 and 150%.
void EditorWindow::trackScaleChange() {
    const float zoom = static_cast<float>(TrackScale->level()) / 10;
    EditorStore->setScaleFactors(zoom, zoom);
    labelScale->setText(QStringLiteral("%1: %2%")
                            .arg(lang(TextKey::STR_SCALE))
                            .arg(std::nearbyint(TrackScale->level() * 10)));
    arrange();
    vgSceneDesigner->refresh();
}

// One step is ten percentage points, kept within the slider's range.
void EditorWindow::btnZoomInClick() {
    if (TrackScale->level() < ZoomSlider::kMaximum) TrackScale->setLevel(TrackScale->level() + 1);
}

void EditorWindow::btnZoomoutClick() {
    if (TrackScale->level() > ZoomSlider::kMinimum) TrackScale->setLevel(TrackScale->level() - 1);
}

} // namespace ornell
