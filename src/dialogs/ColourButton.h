#pragma once

#include "raster/Color32.h"

#include <QToolButton>
#include <functional>

namespace ornell {

// A button showing a colour; a click opens the colour chooser.
class ColourButton : public QToolButton {
public:
    explicit ColourButton(Color32 colour, QWidget* parent = nullptr);

    Color32 colour() const { return m_colour; }
    // Sets the colour and raises OnChange.
    void setColour(Color32 colour);

    std::function<void()> onChange;

private:
    void choose();
    Color32 m_colour;
};

} // namespace ornell
