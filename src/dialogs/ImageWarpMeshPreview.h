#pragma once

#include "dialogs/ImageWarpBrush.h"

#include <QWidget>

namespace ornell {

// A small picture of what one stamp does: a grid whose points are moved as the brush and
// the tool would move them, brighter where the brush weighs more.
class ImageWarpMeshPreview : public QWidget {
    Q_OBJECT

public:
    explicit ImageWarpMeshPreview(QWidget* parent = nullptr);

    void setBrush(const WarpBrushSettings& settings);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WarpBrushSettings m_settings;
};

} // namespace ornell
