#pragma once

#include "raster/Bitmap32.h"
#include "scene/SceneObject.h"

#include <QColor>
#include <QImage>
#include <memory>
#include <vector>

namespace ornell {

// How an image object shows its bitmap in its box.
enum class WrapMode {
    Original, // natural size from the box's top-left corner; the rest stays transparent
    Fit,      // as large as fits, proportions kept, centred
    Stretch,  // stretched over the whole box
};

// A scene object showing a 32-bit ARGB bitmap. Shown smaller than half its size, it draws
// from a copy halved as often as the size allows (made on first need and kept until the
// bitmap changes), so a large photo zoomed out paints quickly and without aliasing; shown
// at its size or larger, its pixels stay sharp.
class ImageObject : public SceneObject {
public:
    QString kind() const override { return QStringLiteral("image"); }

    const Bitmap32& bitmap() const { return *m_bitmap; }
    // The bitmap as it is now, shared: it stays as it is for whoever holds it, also on another
    // thread, while the object takes new bitmaps.
    std::shared_ptr<const Bitmap32> sharedBitmap() const { return m_bitmap; }
    // The bitmap as it is drawn (premultiplied); shared, not copied.
    const QImage& drawing() const { return m_image; }
    // Replaces the bitmap; its drawing copy is made here.
    void setBitmap(Bitmap32 bitmap);
    // Replaces the bitmap with its drawing copy made elsewhere (a worker thread makes it for
    // a large photo, so that the GUI thread does not stall): `premultiplied` must be the
    // bitmap as ToPremultipliedImage gives it, or null to have it made here.
    void setBitmap(Bitmap32 bitmap, QImage premultiplied);

    // Shows `preview` on the design surface in place of the bitmap, stretched over the place
    // the bitmap takes, until a null image clears it. The bitmap, and every rendering of the
    // object, stay as they are: a tool's preview is only seen.
    void setPreview(QImage preview);
    bool hasPreview() const { return !m_preview.isNull(); }

    WrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(WrapMode mode);

    // A frame around the box, drawn on the design surface only (width 0: none).
    void setDesignFrame(QColor color, int width);

    void paintContent(QPainter& painter) const override;
    void paintDesign(QPainter& painter) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void writeProperties(QJsonObject& json) const override;
    void readProperties(const QJsonObject& json) override;

private:
    void drawImage(QPainter& painter, const QImage& image) const;
    // The bitmap's drawing copy, or a halved copy that still has at least `scale` × its
    // pixels.
    const QImage& imageForScale(double scale) const;

    std::shared_ptr<const Bitmap32> m_bitmap = std::make_shared<const Bitmap32>();
    QImage m_image;                       // the bitmap premultiplied, for drawing
    mutable std::vector<QImage> m_halved; // m_image halved once, twice, ...
    QImage m_preview;
    WrapMode m_wrapMode = WrapMode::Fit;
    QColor m_frameColor;
    int m_frameWidth = 0;
};

// Where a bitmap of `imageSize` is drawn inside `box` under a wrap mode.
QRectF wrappedImageRect(WrapMode mode, const QSizeF& imageSize, const QRectF& box);

} // namespace ornell
