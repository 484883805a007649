#pragma once

#include "raster/Color32.h"

#include <QToolButton>

namespace ornell {

// A button showing a colour; a click opens the colour chooser. Its caption says what the
// colour is for: it is the button's hint and its accessible name.
class ColourButton : public QToolButton {
    Q_OBJECT

public:
    ColourButton(Color32 colour, const QString& caption, QWidget* parent = nullptr);

    Color32 colour() const { return m_colour; }

public slots:
    // Sets the colour and emits colourChanged, also for the colour it already had: choosing
    // the same colour again is still a choice.
    void setColour(Color32 colour);
    // Opens the colour chooser; a chosen colour is set.
    void chooseColour();

signals:
    void colourChanged(ornell::Color32 colour);

private:
    Color32 m_colour;
};

} // namespace ornell
