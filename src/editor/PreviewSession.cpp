#include "editor/PreviewSession.h"

#include "rasterqt/BitmapImage.h"
#include "scene/ImageObject.h"
#include "shell/BackgroundTask.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ornell {
namespace {

// A preview worked out, ready to be drawn.
struct Preview {
    Bitmap32 picture;
    QImage display;
};

} // namespace

// The picture a session works on, scaled on the first preview's worker: until then the
// window does not wait for it.
struct PreviewSession::Source {
    std::shared_ptr<const Bitmap32> full;
    std::optional<Bitmap32> small;
    double scale;

    const Bitmap32& get() {
        if (!small) {
            small = previewSource(*full, scale);
            full.reset();
        }
        return *small;
    }
};

double PreviewSession::previewScale(QSize picture, QSize view, double zoom) {
    if (picture.isEmpty() || view.isEmpty()) return 1;
    return std::min({1.0, zoom, static_cast<double>(view.width()) / picture.width(),
                     static_cast<double>(view.height()) / picture.height()});
}

Bitmap32 PreviewSession::previewSource(const Bitmap32& picture, double scale) {
    if (scale >= 1) return picture;
    const int width = std::max(1, static_cast<int>(std::nearbyint(picture.Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::nearbyint(picture.Height() * scale)));
    return StretchSmooth(picture, width, height);
}

PreviewSession::PreviewSession(ImageObject& pictureObject, double scale, QObject* parent)
    : QObject(parent)
    , m_pictureObject(pictureObject)
    , m_scale(scale)
    , m_source(
          std::make_shared<Source>(Source{pictureObject.sharedBitmap(), std::nullopt, scale})) {}

void PreviewSession::show(PictureOperation operation) {
    m_last = operation;
    if (m_running)
        m_pending = std::move(operation);
    else
        start(std::move(operation));
}

void PreviewSession::start(PictureOperation operation) {
    m_running = true;
    runInBackground<Preview>(
        this,
        [source = m_source, operation = std::move(operation)] {
            Bitmap32 result = operation(source->get(), source->scale);
            QImage display = ToPremultipliedImage(result);
            return Preview{std::move(result), std::move(display)};
        },
        [this](TaskOutcome<Preview> preview) {
            m_running = false;
            if (preview.value) {
                m_shown = std::move(preview.value->picture);
                m_pictureObject.setPreview(std::move(preview.value->display));
                emit previewShown();
            }
            if (m_pending) start(std::exchange(m_pending, {}));
        });
}

void PreviewSession::clear() {
    m_pictureObject.setPreview({});
}

} // namespace ornell
