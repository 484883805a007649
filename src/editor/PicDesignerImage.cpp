// The commands that change the picture as a whole: rotate, flip, crop, invert, resize,
// frame and shadow.
#include "editor/PicDesigner.h"

#include "dialogs/ImageFrame.h"
#include "dialogs/PicResize.h"
#include "editor/Guarded.h"
#include "editor/TrackScale.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneRender.h"
#include "raster/PixelOperations.h"
#include "raster/Rotate.h"
#include "shell/Lang.h"

#include <QPushButton>

namespace ornell {

void TfrmPicDesigner::RotateQuarter(bool clockwise) {
    TSceneObject* selected = vgSceneDesigner->Selected();
    if (!selected) return;
    if (TSceneObject* overlay = SelectedOverlay()) {
        overlay->setRotation(overlay->rotation() + (clockwise ? 90 : -90));
        overlay->update();
    } else if (!RootBitmap().Empty()) {
        if (!Checkpoint()) return;
        SetPicture(RotateQuarterTurn(RootBitmap(), clockwise));
        SizePictureObjectToPicture();
    }
    FitToPage();
}

void TfrmPicDesigner::Flip(int mode) {
    if (!vgSceneDesigner->Selected()) return;
    if (TSceneObject* overlay = SelectedOverlay()) {
        // Objects mirror by a negative size, in place.
        if (mode == kFlipVertical)
            overlay->SetHeight(-overlay->Height());
        else
            overlay->SetWidth(-overlay->Width());
        return;
    }
    if (!RootBitmap().Empty()) {
        if (!Checkpoint()) return;
        TBitmap32 flipped = RootBitmap();
        FlipBitmap(flipped, mode);
        SetPicture(std::move(flipped));
    }
    FitToPage();
}

void TfrmPicDesigner::btnFlipVerticalClick() {
    Flip(kFlipVertical);
}

void TfrmPicDesigner::btnFlipHorizontalClick() {
    Flip(kFlipHorizontal);
}

void TfrmPicDesigner::ActCropImageExecute() {
    if (!Checkpoint()) return;
    if (RootBitmap().Width() <= 15 || RootBitmap().Height() <= 15) return;
    if (m_cropFrame) {
        btnCropCancelClick();
        return;
    }
    FitToPage();
    const QPointF at = EditorStore->pos();
    const QSizeF shown(RootBitmap().Width() * Zoom(), RootBitmap().Height() * Zoom());
    auto frame = std::make_unique<TCropFrame>();
    frame->SetFrameRect(QRectF(at, shown / 2));
    const QRectF page(0, 0, vgSceneDesigner->Page()->Width(), vgSceneDesigner->Page()->Height());
    frame->SetBounds(QRectF(at, shown).intersected(page));
    m_cropFrame = static_cast<TCropFrame*>(vgSceneDesigner->Page()->AddObject(std::move(frame)));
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

void TfrmPicDesigner::btnCropNowClick() {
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

void TfrmPicDesigner::btnCropCancelClick() {
    delete m_cropFrame;
    m_cropFrame = nullptr;
    btnCropNow->hide();
    btnCropCancel->hide();
    SetCropMode(false);
    vgSceneDesigner->SetDesignMode(true);
    vgSceneDesigner->Repaint();
}

void TfrmPicDesigner::btnInvertClick() {
    if (!Checkpoint()) return;
    TBitmap32 inverted = RootBitmap();
    InvertChannels(inverted, kRGBChannels);
    SetPicture(std::move(inverted));
}

void TfrmPicDesigner::btnResizeClick() {
    if (!Checkpoint()) return;
    TfrmPicResize dialog(this);
    dialog.Load(RootBitmap());
    dialog.SetBoxes(RootBitmap().Width(), RootBitmap().Height());
    dialog.SetHint(Lang(TTextKey::STR_RESIZE_IMAGE));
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

void TfrmPicDesigner::btnImageBolderClick() {
    if (!Checkpoint()) return;
    FitToPage();
    TfrmImageFrame dialog(this);
    dialog.sourceBitmap = RootBitmap();
    dialog.onPreview = [this](const TBitmap32& framed) {
        SetPicture(framed);
        FitToPage();
    };
    if (dialog.exec() != QDialog::Accepted) ActUndoExecute();
    FitToPage();
}

void TfrmPicDesigner::btnAddShadowClick() {
    if (!Checkpoint()) return;
    const int w = RootBitmap().Width(), h = RootBitmap().Height();
    const int d = w > 600 && h > 300 ? 10 : 5;
    RunGuarded("Add shadow", [&] {
        // The picture in a transparent container with room for the shadow on every side.
        TImageObject container;
        container.SetSize(static_cast<float>(w + 2 * d), static_cast<float>(h + 2 * d));
        auto picture = std::make_unique<TImageObject>();
        picture->SetBitmap(RootBitmap());
        picture->SetWrapMode(TWrapMode::wmOriginal);
        picture->SetSize(static_cast<float>(w), static_cast<float>(h));
        picture->setPos(d, d);
        auto shadow = std::make_unique<TShadowEffect>();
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
