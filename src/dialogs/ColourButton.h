#pragma once

#include "raster/Color32.h"

#include <QToolButton>
#include <functional>

namespace ornell {

// A button showing a colour; a click opens the colour chooser.
class TColourButton : public QToolButton {
public:
    explicit TColourButton(TColor32 colour, QWidget* parent = nullptr);

    TColor32 Colour() const { return m_colour; }
    // Sets the colour and raises OnChange.
    void SetColour(TColor32 colour);

    std::function<void()> onChange;

private:
    void Choose();
    TColor32 m_colour;
};

} // namespace ornell
