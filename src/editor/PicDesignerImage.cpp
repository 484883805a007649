// The commands that change the picture as a whole: rotate, flip, crop, invert, resize,
// frame and shadow.
#include "editor/PicDesigner.h"

#include "dialogs/ImageFrame.h"
#include "dialogs/PicResize.h"
#include "editor/Guarded.h"
#include "editor/TrackScale.h"
#include "raster/PixelOperations.h"
#include "raster/Rotate.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "shell/Lang.h"

#include <QPushButton>

namespace ornell {

void EditorWindow::RotateQuarter(bool clockwise) {
    SceneObject* selected = vgSceneDesigner->Selected();
    if (!selected) return;
    if (SceneObject* overlay = SelectedOverlay()) {
        overlay->setRotation(overlay->rotation() + (clockwise ? 90 : -90));
        overlay->update();
    } else if (!RootBitmap().Empty()) {
        if (!Checkpoint()) return;
        SetPicture(RotateQuarterTurn(RootBitmap(), clockwise));
        SizePictureObjectToPicture();
    }
    FitToPage();
}

void EditorWindow::Flip(int mode) {
    if (!vgSceneDesigner->Selected()) return;
    if (SceneObject* overlay = SelectedOverlay()) {
        // Objects mirror by a negative size, in place.
        if (mode == kFlipVertical)
            overlay->SetHeight(-overlay->Height());
        else
            overlay->SetWidth(-overlay->Width());
        return;
    }
    if (!RootBitmap().Empty()) {
        if (!Checkpoint()) return;
        Bitmap32 flipped = RootBitmap();
        FlipBitmap(flipped, mode);
        SetPicture(std::move(flipped));
    }
    FitToPage();
}

void EditorWindow::btnFlipVerticalClick() {
    Flip(kFlipVertical);
}

void EditorWindow::btnFlipHorizontalClick() {
    Flip(kFlipHorizontal);
}

void EditorWindow::ActCropImageExecute() {
    if (!Checkpoint()) return;
    if (RootBitmap().Width() <= 15 || RootBitmap().Height() <= 15) return;
    if (m_cropFrame) {
        btnCropCancelClick();
        return;
    }
    FitToPage();
    const QPointF at = EditorStore->pos();
    const QSizeF shown(RootBitmap().Width() * Zoom(), RootBitmap().Height() * Zoom());
    auto frame = std::make_unique<CropFrame>();
    frame->SetFrameRect(QRectF(at, shown / 2));
    const QRectF page(0, 0, vgSceneDesigner->Page()->Width(), vgSceneDesigner->Page()->Height());
    frame->SetBounds(QRectF(at, shown).intersected(page));
    m_cropFrame = static_cast<CropFrame*>(vgSceneDesigner->Page()->AddObject(std::move(frame)));
    PlaceCropButtons();
    btnCropNow->show();
    btnCropCancel->show();
    btnCropNow->raise();
    btnCropCancel->raise();
    vgSceneDesigner->ClearSelection();
    vgSceneDesigner->SetDesignMode(false);
    SetCropMode(true);
    vgSceneDesigner->Repaint();
}

void EditorWindow::btnCropNowClick() {
    if (!Checkpoint()) return;
    if (m_cropFrame) {
        const QRectF frame = m_cropFrame->FrameRect();
        SetPicture(
            CutOutFrame(RenderObject(*EditorStore, false), frame, EditorStore->pos(), Zoom()));
        EditorStore->setPos(frame.topLeft());
        EditorStore->SetSize(static_cast<float>(frame.width()), static_cast<float>(frame.height()));
        FitToPage();
    }
    btnCropCancelClick();
}

void EditorWindow::btnCropCancelClick() {
    delete m_cropFrame;
    m_cropFrame = nullptr;
    btnCropNow->hide();
    btnCropCancel->hide();
    SetCropMode(false);
    vgSceneDesigner->SetDesignMode(true);
    vgSceneDesigner->Repaint();
}

void EditorWindow::btnInvertClick() {
    if (!Checkpoint()) return;
    Bitmap32 inverted = RootBitmap();
    InvertChannels(inverted, kRGBChannels);
    SetPicture(std::move(inverted));
}

void EditorWindow::btnResizeClick() {
    if (!Checkpoint()) return;
    PicResizeDialog dialog(this);
    dialog.Load(RootBitmap());
    dialog.SetBoxes(RootBitmap().Width(), RootBitmap().Height());
    dialog.SetHint(Lang(TextKey::STR_RESIZE_IMAGE));
    if (dialog.exec() == QDialog::Accepted) {
        SetPicture(dialog.PreviewBitmap());
        SizePictureObjectToPicture();
        Arrange();
        vgSceneDesigner->Select(EditorStore);
    } else {
        ActUndoExecute();
    }
    TrackScale->SetValue(10);
    TrackScaleChange();
}

void EditorWindow::btnImageBolderClick() {
    if (!Checkpoint()) return;
    FitToPage();
    ImageFrameDialog dialog(this);
    dialog.sourceBitmap = RootBitmap();
    dialog.onPreview = [this](const Bitmap32& framed) {
        SetPicture(framed);
        FitToPage();
    };
    if (dialog.exec() != QDialog::Accepted) ActUndoExecute();
    FitToPage();
}

void EditorWindow::btnAddShadowClick() {
    if (!Checkpoint()) return;
    const int w = RootBitmap().Width(), h = RootBitmap().Height();
    const int d = w > 600 && h > 300 ? 10 : 5;
    RunGuarded("Add shadow", [&] {
        // The picture in a transparent container with room for the shadow on every side.
        ImageObject container;
        container.SetSize(static_cast<float>(w + 2 * d), static_cast<float>(h + 2 * d));
        auto picture = std::make_unique<ImageObject>();
        picture->SetBitmap(RootBitmap());
        picture->setWrapMode(WrapMode::Original);
        picture->SetSize(static_cast<float>(w), static_cast<float>(h));
        picture->setPos(d, d);
        auto shadow = std::make_unique<ShadowEffect>();
        shadow->softness = 0.4;
        shadow->distance = d;
        picture->AddEffect(std::move(shadow));
        container.AddObject(std::move(picture));
        SetPicture(RenderObject(container, true));
        SizePictureObjectToPicture();
    });
    FitToPage();
}

} // namespace ornell
