#pragma once

#include "dialogs/PictureOperation.h"
#include "raster/Bitmap32.h"

#include <QObject>
#include <QSize>
#include <memory>

namespace ornell {

class ImageObject;

// The editor's side of a preview tool while it is open. The picture is first scaled to the
// size the screen shows it, on a worker (sourceReady). Each operation the tool hands over is
// then worked out on a worker for that copy and the result shown over the picture object.
// The newest operation wins: while one is worked out, only the latest of those that arrive
// meanwhile runs next, none queue up. The document does not change; the window commits the
// last operation at full size when the tool is confirmed.
class PreviewSession : public QObject {
    Q_OBJECT

public:
    // The size factor of a preview: the picture as large as the view shows it at `zoom`,
    // and no larger than the view, and never larger than the picture itself.
    static double previewScale(QSize picture, QSize view, double zoom);
    // The picture a preview works on: the picture scaled by `scale`, exactly as the
    // session makes it.
    static Bitmap32 previewSource(const Bitmap32& picture, double scale);

    PreviewSession(ImageObject& pictureObject, double scale, QObject* parent = nullptr);

    void show(PictureOperation operation);
    // The picture object holds another picture: the copy is made anew and the last
    // operation worked out again on it.
    void reload();
    // Takes the preview off the picture object.
    void clear();

    double scale() const { return m_scale; }
    // The last operation handed over, or none.
    const PictureOperation& lastOperation() const { return m_last; }
    // The picture shown as the last preview, at the preview's size.
    const Bitmap32& shown() const { return m_shown; }

signals:
    void sourceReady(const ornell::Bitmap32& source);
    void previewShown();

private:
    void makeSource();
    void start(PictureOperation operation);
    void startPending();

    ImageObject& m_pictureObject;
    double m_scale;
    std::shared_ptr<const Bitmap32> m_source;
    unsigned m_sourceGeneration = 0;
    PictureOperation m_last;
    PictureOperation m_pending;
    bool m_running = false;
    Bitmap32 m_shown;
};

} // namespace ornell
