// The commands that change the picture as a whole: rotate, flip, crop, invert, resize,
// border and shadow.
#include "editor/EditorWindow.h"

#include "dialogs/ImageFrameDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "editor/EditorDocument.h"
#include "editor/EditorSettings.h"
#include "raster/PixelOperations.h"
#include "raster/Rotate.h"
#include "scene/CropFrame.h"
#include "scene/DesignView.h"
#include "scene/ImageObject.h"
#include "scene/SceneEffect.h"
#include "scene/SceneRender.h"
#include "shell/Lang.h"

#include <QPushButton>

namespace ornell {
namespace {

// The picture in a transparent frame of d pixels on every side, casting a soft shadow.
Bitmap32 withShadow(const Bitmap32& picture) {
    const int w = picture.Width(), h = picture.Height();
    // Both sides must pass their thresholds for the wider margin: 800x400 gets d = 10 and an
    // 820x420 container, while 800x200 gets d = 5 and 810x210.
    const int d = w > 600 && h > 300 ? 10 : 5;
    ImageObject container;
    container.setSize(static_cast<float>(w + 2 * d), static_cast<float>(h + 2 * d));
    auto object = std::make_unique<ImageObject>();
    object->setBitmap(picture);
    object->setWrapMode(WrapMode::Original);
    object->setSize(static_cast<float>(w), static_cast<float>(h));
    // Placed at (d, d), the picture has the same margin on all four sides of the container.
    object->setPos(d, d);
    auto shadow = std::make_unique<ShadowEffect>();
    shadow->softness = 0.4;
    shadow->distance = d;
    object->addEffect(std::move(shadow));
    // The container owns the picture object from here on, together with its shadow effect, and
    // renders both in the call below.
    container.addObject(std::move(object));
    return renderObject(container, true);
}

} // namespace

void EditorWindow::rotateRight() {
    rotateQuarter(true);
}

void EditorWindow::rotateLeft() {
    rotateQuarter(false);
}

// With an overlay selected, only its rotation angle changes by 90 degrees, with no pixel work.
// Otherwise the picture's pixels are turned by a background transform. The overlay check comes
// before the empty-document check, so an overlay on an empty page still turns.
void EditorWindow::rotateQuarter(bool clockwise) {
    // Nothing happens without a selection, even when a picture is open.
    if (m_busy || !m_designView->selected()) return;
    if (selectedOverlay()) {
        editSelected({}, [clockwise](SceneObject& overlay) {
            overlay.setRotation(overlay.rotation() + (clockwise ? 90 : -90));
        });
        // fitToPage grows the page to the objects first, so a turned overlay that now reaches
        // further is taken in.
        fitToPage();
        return;
    }
    const QString label = lang(clockwise ? TextKey::BTN_ROTATE_RIGHT : TextKey::BTN_ROTATE_LEFT);
    // An empty document has no pixels to turn, so only the view is refitted.
    if (m_document->isEmpty()) {
        fitToPage();
        return;
    }
    // The last callback runs once the turned picture is in place; width and height swap, so
    // 800x600 becomes 600x800 and needs a new fit.
    transformPicture(
        label,
        [clockwise](const Bitmap32& picture) { return RotateQuarterTurn(picture, clockwise); },
        [this] { fitToPage(); });
}

void EditorWindow::flipVertical() {
    flip(kFlipVertical);
}

void EditorWindow::flipHorizontal() {
    flip(kFlipHorizontal);
}

void EditorWindow::flip(int mode) {
    if (m_busy || !m_designView->selected()) return;
    if (selectedOverlay()) {
        // Objects mirror by a negative size, in place.
        editSelected({}, [mode](SceneObject& overlay) {
            if (mode == kFlipVertical)
                overlay.setHeight(-overlay.height());
            else
                overlay.setWidth(-overlay.width());
        });
        return;
    }
    if (m_document->isEmpty()) {
        fitToPage();
        return;
    }
    const QString label = lang(mode == kFlipVertical ? TextKey::BTN_FLIP_V : TextKey::BTN_FLIP_H);
    transformPicture(
        label,
        [mode](const Bitmap32& picture) {
            // The transform gets the picture as a const reference, so the flip works on a copy
            // that becomes the result.
            Bitmap32 flipped = picture;
            FlipBitmap(flipped, mode);
            return flipped;
        },
        [this] { fitToPage(); });
}

void EditorWindow::startCrop() {
    if (m_busy) return;
    // Without a picture, ensurePicture is given this command to run again.
    if (!ensurePicture([this] { startCrop(); })) return;
    // Pressing crop while a crop frame is up cancels it instead.
    if (isCropping()) {
        cancelCrop();
        return;
    }
    const Bitmap32& picture = m_document->picture();
    // Pictures of 15 pixels or less on either side cannot be cropped: 16x16 goes on, 15x200
    // returns silently.
    if (picture.Width() <= 15 || picture.Height() <= 15) return;
    // The fit comes first because the position and zoom read below must be the fitted ones.
    fitToPage();
    const ImageObject& object = m_document->pictureObject();
    const QPointF at = object.pos();
    const QSizeF shown(picture.Width() * zoom(), picture.Height() * zoom());
    auto frame = std::make_unique<CropFrame>();
    // The frame starts at the picture's top-left corner with half its shown size: 1000x800 pixels
    // at zoom 0.5 show as 500x400 and give a 250x200 frame.
    frame->setFrameRect(QRectF(at, shown / 2));
    const QRectF page(0, 0, m_designView->page()->width(), m_designView->page()->height());
    // The frame may move only over the shown picture, clipped to the page.
    frame->setBounds(QRectF(at, shown).intersected(page));
    // addObject hands back the added object as its base type; the cast only restores the CropFrame
    // type made above.
    m_cropFrame = static_cast<CropFrame*>(m_designView->page()->addObject(std::move(frame)));
    placeCropButtons();
    m_cropButton->show();
    m_cropCancelButton->show();
    m_cropButton->raise();
    m_cropCancelButton->raise();
    // Design mode is switched off for the crop; cancelCrop switches it back on.
    m_designView->clearSelection();
    m_designView->setDesignMode(false);
    setCropMode(true);
    m_designView->refresh();
}

void EditorWindow::cropNow() {
    if (m_busy || !m_cropFrame) return;
    // Frame, position and zoom are read before cancelCrop, because cancelCrop deletes the frame
    // that holds them.
    const QRectF frame = m_cropFrame->frameRect();
    const QPointF at = m_document->pictureObject().pos();
    const double factor = zoom();
    cancelCrop();
    transformPicture(
        lang(TextKey::BTN_CROP),
        [frame, at, factor](const Bitmap32& picture) {
            return cutOutFrame(picture, frame, at, factor);
        },
        [this, frame] {
            // The cropped picture is moved to where the frame was before the refit.
            m_document->pictureObject().setPos(frame.topLeft());
            fitToPage();
        });
}

// Used both to abandon a crop and to end one in cropNow. The pointer is reset so that cropNow and
// later calls see no frame.
void EditorWindow::cancelCrop() {
    delete m_cropFrame;
    m_cropFrame = nullptr;
    m_cropButton->hide();
    m_cropCancelButton->hide();
    setCropMode(false);
    m_designView->setDesignMode(true);
    m_designView->refresh();
}

void EditorWindow::placeCropButtons() {
    const int width = m_designView->viewport()->width();
    // The buttons sit 5 pixels from the top, right-aligned: with a 900-pixel viewport, the
    // 130-wide crop button covers 630..760 and the 120-wide cancel button 770..890.
    m_cropButton->move(width - 270, 5);
    m_cropCancelButton->move(width - 130, 5);
}

void EditorWindow::invert() {
    if (m_busy || !ensurePicture([this] { invert(); })) return;
    transformPicture(lang(TextKey::BTN_INVERT), [](const Bitmap32& picture) {
        Bitmap32 inverted = picture;
        // Only the channels named by kRGBChannels are inverted, on a copy of the const input.
        InvertChannels(inverted, kRGBChannels);
        return inverted;
    });
}

void EditorWindow::resizePicture() {
    withCheckpoint([this] {
        // A copy, not a reference, so it still holds the picture as it was before the resize when
        // finishTool gets it.
        const Bitmap32 source = m_document->picture();
        PicResizeDialog dialog(this);
        // The dialog's size ceiling follows the keep-full-size setting.
        dialog.setWorkingLimit(editorWorkingLimit());
        dialog.load(source);
        dialog.setBoxes(source.Width(), source.Height());
        dialog.setHint(lang(TextKey::STR_RESIZE_IMAGE));
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            m_document->replacePicture(dialog.previewBitmap());
            arrange();
            // After the replacement, the picture object is selected again.
            m_designView->select(&m_document->pictureObject());
        }
        finishTool(accepted, source);
        fitToPage();
    });
}

void EditorWindow::addBorder() {
    withCheckpoint([this] {
        // Copied before the dialog starts, because each preview below replaces the document's
        // picture while the dialog is open.
        const Bitmap32 source = m_document->picture();
        fitToPage();
        ImageFrameDialog dialog(this);
        // Each framed preview is shown on the page at once and refitted, since a border changes
        // the picture's size.
        connect(&dialog, &ImageFrameDialog::previewChanged, this, [this](const Bitmap32& framed) {
            m_document->previewPicture(framed);
            fitToPage();
        });
        dialog.setSourceBitmap(source);
        finishTool(dialog.exec() == QDialog::Accepted, source);
        fitToPage();
    });
}

void EditorWindow::addShadow() {
    if (m_busy || !ensurePicture([this] { addShadow(); })) return;
    // withShadow renders the picture inside a transparent margin with its shadow, so the picture
    // grows by 2·d on each axis and needs a refit.
    transformPicture(lang(TextKey::BTN_ADD_SHADOW), withShadow, [this] { fitToPage(); });
}

} // namespace ornell
