#pragma once

#include "dialogs/DrawObject.h"

#include <QWidget>

class QLabel;
class QSpinBox;

namespace ornell {

class ColourButton;
class DashStyleBox;

// The properties of the current drawing object: outline and fill colours, outline thickness,
// dash and, for the kinds that have one, the angle; with no current object only the hint
// that says how to add one. Each change the user makes is told; showing an object tells none.
class DrawObjectProperties : public QWidget {
    Q_OBJECT

public:
    explicit DrawObjectProperties(QWidget* parent = nullptr);

    // Shows the object's properties, or none.
    void showObject(const DrawObject* object);

signals:
    void strokeChanged(QColor colour);
    void fillChanged(QColor colour);
    void widthChanged(int width);
    void dashChanged(Qt::PenStyle dash);
    void angleChanged(int degrees);

private:
    QLabel* m_hint;
    QWidget* m_controls;
    ColourButton* m_stroke;
    ColourButton* m_fill;
    QSpinBox* m_width;
    DashStyleBox* m_dash;
    QSpinBox* m_angle;
};

} // namespace ornell
