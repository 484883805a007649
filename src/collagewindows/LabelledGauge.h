#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSlider;

namespace ornell {

// A gauge with a label above it that follows the gauge while it moves, such as
// "Opacity: 40%". The value counts once the gauge is let go (or stepped with the keyboard
// or the wheel), so that dragging it never redraws a collage at every step.
class LabelledGauge : public QWidget {
    Q_OBJECT

public:
    // `text` holds "%1" where the label shows the value plus `shownOffset`.
    LabelledGauge(const QString& text, int minimum, int maximum, int shownOffset,
                  QWidget* parent = nullptr);

    int value() const;
    // Moves the gauge and its label without applying the value.
    void setValueQuietly(int value);

    QSlider& slider() { return *m_slider; }
    const QLabel& label() const { return *m_label; }

signals:
    void applied(int value);

private:
    void showValue(int value);

    QString m_text;
    int m_shownOffset;
    QLabel* m_label = nullptr;
    QSlider* m_slider = nullptr;
};

} // namespace ornell
