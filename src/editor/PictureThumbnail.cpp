/*
 * Shows a picture scaled to fit the label, with the scaling done on a worker so the caller never
 * waits. Both entry points wrap their picture in a function that yields a QImage and hand it to
 * scaleInBackground. That function bumps a generation counter, scales the image on the worker to
 * the label's size less a 4-pixel margin, and back on the owner's side drops any result whose
 * generation is no longer the newest.
 */
#include "editor/PictureThumbnail.h"

#include "rasterqt/BitmapImage.h"
#include "shell/BackgroundTask.h"

#include <QPixmap>

namespace ornell {

PictureThumbnail::PictureThumbnail(QWidget* parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void PictureThumbnail::showPicture(Bitmap32 picture) {
    scaleInBackground([picture = std::move(picture)] {
        return ConstImageView(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

void PictureThumbnail::showDrawing(QImage drawing) {
    scaleInBackground([drawing = std::move(drawing)] { return drawing; });
}

void PictureThumbnail::scaleInBackground(std::function<QImage()> drawing) {
    const unsigned generation = ++m_generation;
    // Taken when the request starts, on the calling thread, so a later resize does not rescale
    // this picture.
    const QSize area = size() - QSize(4, 4);
    runInBackground<QImage>(
        this,
        [drawing = std::move(drawing), area] {
            const QImage image = drawing();
            return image.isNull()
                       ? image
                       : image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        },
        [this, generation](TaskOutcome<QImage> outcome) {
            // A failed task (no value) or the result of an older request is dropped, so only the
            // last picture asked for is shown.
            if (generation != m_generation || !outcome.value) return;
            // A null image clears the label rather than showing an empty pixmap.
            if (outcome.value->isNull())
                clear();
            else
                setPixmap(QPixmap::fromImage(*outcome.value));
        });
}

} // namespace ornell
