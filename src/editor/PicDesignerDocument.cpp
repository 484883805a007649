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
QSizeF PageSize(const DesignView& view) {
    return QSizeF(view.Page()->Width(), view.Page()->Height());
}

} // namespace

double EditorWindow::Zoom() const {
    return EditorStore->ScaleX();
}

void EditorWindow::SetPicture(Bitmap32 bitmap) {
    EditorStore->SetBitmap(std::move(bitmap));
}

void EditorWindow::SizePictureObjectToPicture() {
    EditorStore->SetSize(static_cast<float>(RootBitmap().Width()),
                         static_cast<float>(RootBitmap().Height()));
}

void EditorWindow::LoadNewPicture(const Bitmap32& bitmap) {
    SetPicture(bitmap);
    m_original = bitmap;
    ShowOriginalPicture();
    EditorStore->setPos(5, 5);
    SizePictureObjectToPicture();
    EditorStore->setWrapMode(WrapMode::Original);
    EditorStore->DeleteChildren();
    EditorStore->update();
    vgSceneDesigner->ClearSelection();
    UpdateActions();
}

void EditorWindow::SetRootBitmap(const Bitmap32* bitmap) {
    if (!bitmap) return;
    SetPicture(*bitmap);
    EditorStore->DeleteChildren();
    SizePictureObjectToPicture();
    EditorStore->setPos(0, 0);
    const QSizeF page = PageSize(*vgSceneDesigner);
    if (EditorStore->Width() <= page.width())
        EditorStore->setX((page.width() - EditorStore->Width()) / 2);
    if (EditorStore->Height() < page.height())
        EditorStore->setY((page.height() - EditorStore->Height()) / 2);
    EditorStore->setWrapMode(WrapMode::Original);
    vgSceneDesigner->Select(EditorStore);
    UpdateActions();
}

bool EditorWindow::Checkpoint() {
    if (RootBitmap().Empty()) {
        // No picture yet: one is opened, or the objects become one. Nothing to remember.
        if (EditorStore->ChildCount() == 0)
            btnOpenClick();
        else
            ActMergeLayersExecute();
        return !RootBitmap().Empty();
    }
    try {
        m_history.Push(RootBitmap());
    } catch (const std::exception& error) {
        LogLine(std::string("Checkpoint failed: ") + error.what());
        return false;
    }
    UpdateActions();
    return true;
}

void EditorWindow::ActUndoExecute() {
    if (m_history.Empty()) {
        UpdateActions();
        return;
    }
    RunGuarded("Undo", [this] {
        SetPicture(m_history.Pop());
        SizePictureObjectToPicture();
        Arrange();
    });
    UpdateActions();
}

void EditorWindow::ActResetAllExecute() {
    if (!RootBitmap().Empty()) {
        SetPicture(m_original);
        SizePictureObjectToPicture();
    }
    EditorStore->DeleteChildren();
    vgSceneDesigner->Select(EditorStore);
    vgSceneDesigner->Repaint();
    Arrange();
    UpdateActions();
}

void EditorWindow::ActMergeLayersExecute() {
    if (RootBitmap().Empty() && EditorStore->ChildCount() == 0) {
        btnOpenClick();
        return;
    }
    vgSceneDesigner->ClearSelection();
    RunGuarded("Merge", [this] {
        Bitmap32 merged = RenderObject(*EditorStore, true);
        EditorStore->DeleteChildren();
        SetPicture(std::move(merged));
        SizePictureObjectToPicture();
    });
    vgSceneDesigner->Select(EditorStore);
    UpdateActions();
}

void EditorWindow::GrowToObjects() {
    float width = EditorStore->Width(), height = EditorStore->Height();
    for (const SceneObject* object : EditorStore->Children()) {
        width = std::max(width, static_cast<float>(object->x()) + object->Width());
        height = std::max(height, static_cast<float>(object->y()) + object->Height());
    }
    if (!RootBitmap().Empty()) {
        width = std::max(width, static_cast<float>(RootBitmap().Width()));
        height = std::max(height, static_cast<float>(RootBitmap().Height()));
    }
    EditorStore->SetSize(width, height);
}

void EditorWindow::Arrange() {
    GrowToObjects();
    EditorStore->SetSize(std::max(EditorStore->Width(), 32.0f),
                         std::max(EditorStore->Height(), 32.0f));
    const QSizeF page = PageSize(*vgSceneDesigner);
    const double shownWidth = EditorStore->Width() * EditorStore->ScaleX();
    const double shownHeight = EditorStore->Height() * EditorStore->ScaleY();
    EditorStore->setPos(shownWidth > page.width() ? 5 : (page.width() - shownWidth) / 2,
                        shownHeight > page.height() ? 5 : (page.height() - shownHeight) / 2);
    EditorStore->update();
}

void EditorWindow::FitToPage() {
    GrowToObjects();
    const QSizeF page = PageSize(*vgSceneDesigner);
    const double width = EditorStore->Width(), height = EditorStore->Height();
    if ((width > page.width() || height > page.height()) && page.width() > 0 && page.height() > 0) {
        const double d = width / page.width() > height / page.height() ? page.width() / width
                                                                       : page.height() / height;
        TrackScale->SetValue(d * 10);
    }
    EditorStore->setPos((page.width() - std::abs(width * EditorStore->ScaleX())) / 2,
                        (page.height() - std::abs(height * EditorStore->ScaleY())) / 2);
    EditorStore->update();
}

void EditorWindow::TrackScaleChange() {
    const float zoom = static_cast<float>(TrackScale->Value()) / 10;
    EditorStore->SetScale(zoom, zoom);
    labelScale->setText(QStringLiteral("%1: %2%")
                            .arg(Lang(TextKey::STR_SCALE))
                            .arg(std::nearbyint(TrackScale->Value() * 10)));
    Arrange();
    vgSceneDesigner->Repaint();
}

void EditorWindow::btnZoomInClick() {
    if (TrackScale->Value() < ZoomSlider::kMaximum) TrackScale->SetValue(TrackScale->Value() + 1);
}

void EditorWindow::btnZoomoutClick() {
    if (TrackScale->Value() > ZoomSlider::kMinimum) TrackScale->SetValue(TrackScale->Value() - 1);
}

} // namespace ornell
