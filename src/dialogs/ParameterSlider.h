#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;

namespace ornell {

// One setting of a tool: its caption, a number box and a slider that follow each other. The
// slider covers minimum..maximum, so a range around 0 puts the neutral value in its middle. A
// move of the slider writes the box: "+35" above 0, "0" or "-35" otherwise, and the plain
// number while the user is typing. A number typed into the box (a leading "+" or "-"
// allowed) moves the slider, limited to the range; a text that is no number puts the current
// value back. `changed` comes with every new value: while the slider is dragged only when
// `tracking`, else once the mouse lets go; keyboard steps and typed numbers at once.
class ParameterSlider : public QWidget {
    Q_OBJECT

public:
    ParameterSlider(const QString& caption, int minimum, int maximum, int start, bool tracking,
                    QWidget* parent);

    int value() const;
    // Moves the slider, which raises `changed` when the value changes.
    void setValue(int value);
    void setCaption(const QString& caption);
    // A picture-friendly name for the slider and the box ("hueSlider", "hueBox").
    void setRole(const QString& role);

    // How the box shows the value: a number to type over, "+35" above 0 (the usual); only
    // the plain number, read-only; or not at all, where the caption carries the number.
    enum class Box { Editable, ReadOnly, Hidden };
    void setBox(Box box);
    // A setting between two opposites ("Cyan" to "Red"): the caption names the left end,
    // `rightEnd` the right one, both beside the slider in one row, and the box, at the end of
    // the row, only shows the value ("+35" above 0).
    void setRightEnd(const QString& rightEnd);

signals:
    void changed(int value);
    // The mouse let go of the slider, moved or not, at `value`.
    void released(int value);

private:
    void showValue(int value);
    void takeTypedText(const QString& text);

    QLabel* m_caption;
    QLineEdit* m_box;
    QSlider* m_slider;
    bool m_typing = false;
    bool m_plain = false;
};

} // namespace ornell
