#include "editor/GalleryPreviews.h"

#include "common/Log.h"
#include "filters/FilterCatalogue.h"
#include "filters/FilterPreviews.h"
#include "rasterqt/BitmapImage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace ornell {
namespace {

constexpr int kMargin = 5;

} // namespace

Bitmap32 GalleryPreviews::previewSource(const Bitmap32& picture) {
    const int longer = std::max(picture.Width(), picture.Height());
    if (longer <= kSourceSide) return picture;
    const double scale = static_cast<double>(kSourceSide) / longer;
    return StretchSmooth(picture,
                         std::max(1, static_cast<int>(std::lround(picture.Width() * scale))),
                         std::max(1, static_cast<int>(std::lround(picture.Height() * scale))));
}

QImage GalleryPreviews::previewCell(const Bitmap32& source, std::string_view filter, QSize cell) {
    Bitmap32 preview;
    try {
        Random random(kSeed);
        preview = ApplyFilterByName(source, filter, {random, false});
    } catch (const std::exception& error) {
        LogLine("Gallery preview " + std::string(filter) + ": " + error.what());
        return {};
    }
    QImage image(cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QImage fitted = ToPremultipliedImage(preview).scaled(
        cell.width() - 2 * kMargin, cell.height() - 2 * kMargin, Qt::KeepAspectRatio,
        Qt::SmoothTransformation);
    QPainter(&image).drawImage((cell.width() - fitted.width()) / 2,
                               (cell.height() - fitted.height()) / 2, fitted);
    return image;
}

GalleryPreviews::GalleryPreviews(QSize cell, QObject* parent)
    : QObject(parent)
    , m_cell(cell) {
    m_pool.setMaxThreadCount(1);
}

GalleryPreviews::~GalleryPreviews() {
    if (m_stop) m_stop->raise();
    m_pool.clear();
    m_pool.waitForDone();
}

void GalleryPreviews::render(std::shared_ptr<const Bitmap32> picture) {
    if (m_stop) m_stop->raise();
    m_pool.clear();
    auto stop = std::make_shared<StopSignal>();
    m_stop = stop;
    const unsigned generation = ++m_generation;
    m_pending = static_cast<int>(PreviewFilterNames().size());
    // The work posts its results to this object, which waits for the work before it goes.
    m_pool.start([this, picture = std::move(picture), stop, generation, cell = m_cell] {
        const Bitmap32 source = picture
                                    ? previewSource(*picture)
                                    : previewSource(LoadFilterPreviewSample().value_or(Bitmap32()));
        if (source.Empty()) {
            QMetaObject::invokeMethod(
                this, [this, generation] { abandon(generation); }, Qt::QueuedConnection);
            return;
        }
        const auto names = PreviewFilterNames();
        // One filter after another on this one thread: the previews are done well within a
        // second, and the other cores stay free for the window and the rest of the desktop,
        // which the previews must never hold up (at start-up they run beside everything the
        // window and the desktop's services do first).
        for (int index = 0; index < static_cast<int>(names.size()) && !stop->raised(); ++index) {
            const QImage image = previewCell(source, names[index], cell);
            QMetaObject::invokeMethod(
                this, [this, generation, index, image] { deliver(generation, index, image); },
                Qt::QueuedConnection);
        }
    });
}

void GalleryPreviews::deliver(unsigned generation, int index, const QImage& cell) {
    // A preview of an earlier picture that was under way when the next one came.
    if (generation != m_generation) return;
    --m_pending;
    emit previewReady(index, cell);
    if (m_pending == 0) emit finished();
}

void GalleryPreviews::abandon(unsigned generation) {
    if (generation != m_generation) return;
    m_pending = 0;
    emit finished();
}

} // namespace ornell
