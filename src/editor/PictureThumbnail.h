#pragma once

#include "raster/Bitmap32.h"

#include <QLabel>
#include <functional>

namespace ornell {

// A picture shown fitted in a fixed area. The scaling of a large photograph runs in the
// background, so showing one never holds up the window; when pictures come faster than they
// are scaled, the newest is shown.
class PictureThumbnail : public QLabel {
    Q_OBJECT

public:
    explicit PictureThumbnail(QWidget* parent = nullptr);

    void showPicture(Bitmap32 picture);
    // The same for a picture already made ready for drawing (premultiplied), which is shared
    // with the worker rather than copied.
    void showDrawing(QImage drawing);

private:
    void scaleInBackground(std::function<QImage()> drawing);

    unsigned m_generation = 0;
};

} // namespace ornell
