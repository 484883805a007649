/*
 * Runs the previews of picture operations on workers in two stages. makeSource scales the picture
 * object's bitmap once by the session's scale; start applies an operation to that scaled copy and
 * hands the premultiplied result to the picture object. m_running, m_source and m_pending gate
 * startPending, so an operation waits both for the copy and for any running preview, and only the
 * newest waiting one survives. A source generation counter discards copies that were started
 * before a reload.
 */
#include "editor/PreviewSession.h"

#include "rasterqt/BitmapImage.h"
#include "scene/ImageObject.h"
#include "shell/BackgroundTask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ornell {
namespace {

// A preview worked out, ready to be drawn.
struct Preview {
    Bitmap32 picture;
    QImage display;
};

} // namespace

double PreviewSession::previewScale(QSize picture, QSize view, double zoom) {
    // An empty picture or view gives 1, which avoids dividing by a zero width or height.
    if (picture.isEmpty() || view.isEmpty()) return 1;
    // For example, a 4000×3000 picture in an 800×800 view at zoom 1 gives min(1, 1, 0.2, 0.267) =
    // 0.2.
    return std::min({1.0, zoom, static_cast<double>(view.width()) / picture.width(),
                     static_cast<double>(view.height()) / picture.height()});
}

Bitmap32 PreviewSession::previewSource(const Bitmap32& picture, double scale) {
    if (scale >= 1) return picture;
    // Rounded and kept at least 1 pixel: scale 0.2 on a 4000×3000 picture gives 800×600.
    const int width = std::max(1, static_cast<int>(std::nearbyint(picture.Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::nearbyint(picture.Height() * scale)));
    return StretchSmooth(picture, width, height);
}

PreviewSession::PreviewSession(ImageObject& pictureObject, double scale, QObject* parent)
    : QObject(parent)
    , m_pictureObject(pictureObject)
    , m_scale(scale) {
    makeSource();
}

void PreviewSession::makeSource() {
    // Cleared so startPending waits for the new copy instead of previewing on the old one.
    m_source.reset();
    const unsigned generation = ++m_sourceGeneration;
    runInBackground<Bitmap32>(
        this,
        [picture = m_pictureObject.sharedBitmap(), scale = m_scale] {
            return previewSource(*picture, scale);
        },
        [this, generation](TaskOutcome<Bitmap32> source) {
            // A newer picture came meanwhile: its own copy is on its way.
            if (generation != m_sourceGeneration || !source.value) return;
            m_source = std::make_shared<const Bitmap32>(std::move(*source.value));
            emit sourceReady(*m_source);
            startPending();
        });
}

void PreviewSession::reload() {
    makeSource();
    // The last operation is queued again and runs as soon as the new copy arrives.
    if (m_last) m_pending = m_last;
}

void PreviewSession::show(PictureOperation operation) {
    m_last = operation;
    m_pending = std::move(operation);
    startPending();
}

void PreviewSession::startPending() {
    if (!m_running && m_source && m_pending) start(std::exchange(m_pending, {}));
}

void PreviewSession::start(PictureOperation operation) {
    m_running = true;
    runInBackground<Preview>(
        this,
        [source = m_source, scale = m_scale, operation = std::move(operation)] {
            Bitmap32 result = operation(*source, scale);
            QImage display = ToPremultipliedImage(result);
            return Preview{std::move(result), std::move(display)};
        },
        [this](TaskOutcome<Preview> preview) {
            // Cleared even when the task failed, so the operation that arrived meanwhile can still
            // start.
            m_running = false;
            if (preview.value) {
                m_shown = std::move(preview.value->picture);
                m_pictureObject.setPreview(std::move(preview.value->display));
                emit previewShown();
            }
            startPending();
        });
}

void PreviewSession::clear() {
    m_pictureObject.setPreview({});
}

} // namespace ornell
