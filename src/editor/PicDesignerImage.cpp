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

// Nothing happens without a selection. A selected overlay turns by 90 degrees on its own;
// otherwise the picture's pixels turn after a checkpoint, and the object takes the swapped
// dimensions. Both paths end in fitToPage.
void EditorWindow::rotateQuarter(bool clockwise) {
    SceneObject* selected = vgSceneDesigner->selected();
    if (!selected) return;
    if (SceneObject* overlay = selectedOverlay()) {
        overlay->setRotation(overlay->rotation() + (clockwise ? 90 : -90));
        overlay->update();
    } else if (!rootBitmap().Empty()) {
        if (!checkpoint()) return;
        setPicture(RotateQuarterTurn(rootBitmap(), clockwise));
        sizePictureObjectToPicture();
    }
    fitToPage();
}

// A selected overlay mirrors at once, with no checkpoint and no fitting. The picture is flipped on
// a copy after a checkpoint and keeps its dimensions, so only fitToPage follows.
void EditorWindow::flip(int mode) {
    if (!vgSceneDesigner->selected()) return;
    if (SceneObject* overlay = selectedOverlay()) {
        // Objects mirror by a negative size, in place.
        if (mode == kFlipVertical)
            overlay->setHeight(-overlay->height());
        else
            overlay->setWidth(-overlay->width());
        return;
    }
    if (!rootBitmap().Empty()) {
        if (!checkpoint()) return;
        Bitmap32 flipped = rootBitmap();
        FlipBitmap(flipped, mode);
        setPicture(std::move(flipped));
    }
    fitToPage();
}

void EditorWindow::btnFlipVerticalClick() {
    flip(kFlipVertical);
}

void EditorWindow::btnFlipHorizontalClick() {
    flip(kFlipHorizontal);
}

void EditorWindow::actCropImageExecute() {
    if (!checkpoint()) return;
    // Pictures 15 pixels or less on a side are too small to crop.
    if (rootBitmap().Width() <= 15 || rootBitmap().Height() <= 15) return;
    // A second crop command while the frame is up cancels it.
    if (m_cropFrame) {
        btnCropCancelClick();
        return;
    }
    fitToPage();
    const QPointF at = EditorStore->pos();
    // The frame starts at the picture's top-left at half its shown size, and is held to the shown
    // picture within the page: 1000x800 at zoom 0.5 shows 500x400 and starts a 250x200 frame.
    const QSizeF shown(rootBitmap().Width() * zoom(), rootBitmap().Height() * zoom());
    auto frame = std::make_unique<CropFrame>();
    frame->setFrameRect(QRectF(at, shown / 2));
    const QRectF page(0, 0, vgSceneDesigner->page()->width(), vgSceneDesigner->page()->height());
    frame->setBounds(QRectF(at, shown).intersected(page));
    m_cropFrame = static_cast<CropFrame*>(vgSceneDesigner->page()->addObject(std::move(frame)));
    placeCropButtons();
    btnCropNow->show();
    btnCropCancel->show();
    btnCropNow->raise();
    btnCropCancel->raise();
    vgSceneDesigner->clearSelection();
    vgSceneDesigner->setDesignMode(false);
    // Crop mode disables the toolbar, panels and menus until btnCropCancelClick turns it off.
    setCropMode(true);
    vgSceneDesigner->refresh();
}

// The frame is in page coordinates, so the rendering is cut using the object's position and the
// zoom. The object then takes the frame's place and size before fitToPage. The frame and crop mode
// always end, also when there is no frame.
void EditorWindow::btnCropNowClick() {
    if (!checkpoint()) return;
    if (m_cropFrame) {
        const QRectF frame = m_cropFrame->frameRect();
        setPicture(
            cutOutFrame(renderObject(*EditorStore, false), frame, EditorStore->pos(), zoom()));
        EditorStore->setPos(frame.topLeft());
        EditorStore->setSize(static_cast<float>(frame.width()), static_cast<float>(frame.height()));
        fitToPage();
    }
    btnCropCancelClick();
}

void EditorWindow::btnCropCancelClick() {
    delete m_cropFrame;
    m_cropFrame = nullptr;
    btnCropNow->hide();
    btnCropCancel->hide();
    setCropMode(false);
    vgSceneDesigner->setDesignMode(true);
    vgSceneDesigner->refresh();
}

void EditorWindow::btnInvertClick() {
    if (!checkpoint()) return;
    Bitmap32 inverted = rootBitmap();
    // Only the channels in kRGBChannels are inverted.
    InvertChannels(inverted, kRGBChannels);
    setPicture(std::move(inverted));
}

// The checkpoint comes before the dialog so that cancelling can undo it, bringing back the same
// picture. Either way the zoom returns to 100%.
void EditorWindow::btnResizeClick() {
    if (!checkpoint()) return;
    PicResizeDialog dialog(this);
    dialog.load(rootBitmap());
    dialog.setBoxes(rootBitmap().Width(), rootBitmap().Height());
    dialog.setHint(lang(TextKey::STR_RESIZE_IMAGE));
    if (dialog.exec() == QDialog::Accepted) {
        setPicture(dialog.previewBitmap());
        sizePictureObjectToPicture();
        arrange();
        vgSceneDesigner->select(EditorStore);
    } else {
        actUndoExecute();
    }
    TrackScale->setLevel(10);
    trackScaleChange();
}

void EditorWindow::btnImageBolderClick() {
    if (!checkpoint()) return;
    fitToPage();
    ImageFrameDialog dialog(this);
    dialog.sourceBitmap = rootBitmap();
    // Each preview replaces the picture, so a cancelled dialog undoes back to the checkpoint.
    dialog.onPreview = [this](const Bitmap32& framed) {
        setPicture(framed);
        fitToPage();
    };
    if (dialog.exec() != QDialog::Accepted) actUndoExecute();
    fitToPage();
}

void EditorWindow::btnAddShadowClick() {
    if (!checkpoint()) return;
    const int w = rootBitmap().Width(), h = rootBitmap().Height();
    // The shadow's room d is 10 only for pictures wider than 600 and higher than 300, else 5. An
    // 800x400 picture goes at (10, 10) in an 820x420 container.
    const int d = w > 600 && h > 300 ? 10 : 5;
    runGuarded("Add shadow", [&] {
        // The picture in a transparent container with room for the shadow on every side.
        ImageObject container;
        container.setSize(static_cast<float>(w + 2 * d), static_cast<float>(h + 2 * d));
        auto picture = std::make_unique<ImageObject>();
        picture->setBitmap(rootBitmap());
        picture->setWrapMode(WrapMode::Original);
        picture->setSize(static_cast<float>(w), static_cast<float>(h));
        picture->setPos(d, d);
        auto shadow = std::make_unique<ShadowEffect>();
        shadow->softness = 0.4;
        shadow->distance = d;
        picture->addEffect(std::move(shadow));
        container.addObject(std::move(picture));
        setPicture(renderObject(container, true));
        sizePictureObjectToPicture();
    });
    fitToPage();
}

} // namespace ornell
