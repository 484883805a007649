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
    const unsigned generation = ++m_generation;
    if (picture.Empty()) {
        clear();
        return;
    }
    const QSize area = size() - QSize(4, 4);
    runInBackground<QImage>(
        this,
        [picture = std::move(picture), area] {
            return ConstImageView(picture)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        },
        [this, generation](TaskOutcome<QImage> outcome) {
            if (generation != m_generation || !outcome.value) return;
            setPixmap(QPixmap::fromImage(*outcome.value));
        });
}

} // namespace ornell
