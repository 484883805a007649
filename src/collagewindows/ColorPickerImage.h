#pragma once

#include "raster/Color32.h"

#include <QImage>
#include <QWidget>
#include <string>

namespace ornell {

// The 184 x 88 colour spectrum "GUI/ColorPicker.png" of the data folder (unpacked from the
// program's ZEP_GUI archive resource when missing). Moving over it previews the colour under
// the pointer; a left press picks it.
class ColorPickerImage : public QWidget {
    Q_OBJECT

public:
    explicit ColorPickerImage(const std::string& dataFolder, QWidget* parent = nullptr);

    // The colour at a point of the control (opaque); 0 outside the picture.
    Color32 colorAt(const QPoint& point) const;
    QSize sizeHint() const override;

signals:
    void hovered(Color32 color);
    void picked(Color32 color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_spectrum;
};

} // namespace ornell
