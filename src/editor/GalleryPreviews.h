#pragma once

#include "raster/Bitmap32.h"
#include "shell/StopSignal.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ornell {

// The filter gallery's previews: every filter of the catalogue run on a small copy of a
// picture, on workers, each handed over as a cell ready to be shown.
class GalleryPreviews : public QObject {
    Q_OBJECT

public:
    // The longer side of the copy the filters run on.
    static constexpr int kSourceSide = 128;
    // The generator every preview starts from, so that a picture always gets the same
    // previews.
    static constexpr std::uint64_t kSeed = 20260;

    // The copy the filters run on: `picture` shrunk to kSourceSide pixels on its longer
    // side; a smaller picture stays as it is.
    static Bitmap32 previewSource(const Bitmap32& picture);
    // One preview: the filter run on `source` by the editor's own dispatcher with a fresh
    // copy of the seeded generator, fitted into a transparent cell of `cell` pixels less a
    // margin.
    static QImage previewCell(const Bitmap32& source, std::string_view filter, QSize cell);

    explicit GalleryPreviews(QSize cell, QObject* parent = nullptr);
    // Stops the work under way and waits for it.
    ~GalleryPreviews() override;

    // Starts the previews of `picture` (none: the built-in sample). The work for an earlier
    // picture stops, and none of its previews arrive after this call.
    void render(std::shared_ptr<const Bitmap32> picture);
    // True until every preview of the last picture arrived.
    bool rendering() const { return m_pending > 0; }

signals:
    // The preview of the filter at `index` of PreviewFilterNames(); a null image when the
    // filter failed on this picture.
    void previewReady(int index, const QImage& cell);
    // Every preview of the last picture arrived.
    void finished();

private:
    void deliver(unsigned generation, int index, const QImage& cell);
    void abandon(unsigned generation);

    QSize m_cell;
    // One piece of work at a time: the previous picture's work ends within a filter's time
    // on the small copy, so waiting for it costs nothing.
    QThreadPool m_pool;
    std::shared_ptr<StopSignal> m_stop;
    unsigned m_generation = 0;
    int m_pending = 0;
};

} // namespace ornell
