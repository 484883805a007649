#pragma once

#include <QDialog>
#include <functional>

class QSlider;

namespace ornell {

// A small slider window that turns something while it slides, from −180 to 180: every value
// the slider takes is handed to `change` and shown in the caption ("Angle (30)"). OK keeps
// the last; closing it any other way hands the start value over once more, which undoes the
// turning.
class DrawObjectAngleDialog : public QDialog {
    Q_OBJECT

public:
    DrawObjectAngleDialog(const QString& label, int start, std::function<void(int)> change,
                          QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }
    void done(int result) override;

private:
    void slide(int value);

    QString m_label;
    int m_start;
    std::function<void(int)> m_change;
    QSlider* m_slider;
};

} // namespace ornell
