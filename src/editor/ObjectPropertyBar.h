#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QSlider;

namespace ornell {

class ColourButton;
class DashStyleBox;
class SceneObject;

// The toolbar row that edits the selected object: outline thickness, outline colour, fill
// colour, dash, opacity (tenths) and rotation (degrees). It shows an object's values without
// reporting them as edits; only the user's changes come out of its signals.
class ObjectPropertyBar : public QWidget {
    Q_OBJECT

public:
    explicit ObjectPropertyBar(QWidget* parent = nullptr);

    // Shows the selected object; `overlay` is false for the picture object, the page and no
    // selection. Controls that do not apply are disabled.
    void showObject(const SceneObject* object, bool overlay);

    QSlider* thickness() const { return m_thickness; }
    ColourButton* strokeColour() const { return m_strokeColour; }
    ColourButton* fillColour() const { return m_fillColour; }
    DashStyleBox* dash() const { return m_dash; }
    QSlider* opacity() const { return m_opacity; }
    QSlider* rotation() const { return m_rotation; }

signals:
    void thicknessChanged(int thickness);
    void strokeColourChanged(QColor colour);
    void fillColourChanged(QColor colour);
    void dashChanged(int dash);
    void opacityChanged(int tenths);
    void rotationChanged(int degrees);

private:
    QSlider* slider(int minimum, int maximum, int width);
    // A label and its control, the label naming the control for screen readers too.
    void addLabelled(QLabel* label, QWidget* control);
    // Emits `signal` with the value unless the bar is showing an object.
    template <class Value> void report(void (ObjectPropertyBar::*signal)(Value), Value value);

    QSlider* m_thickness;
    ColourButton* m_strokeColour;
    ColourButton* m_fillColour;
    DashStyleBox* m_dash;
    QSlider* m_opacity;
    QSlider* m_rotation;
    bool m_updating = false;
};

} // namespace ornell
