#pragma once

#include "collagewindows/SettingsWindow.h"

class QCheckBox;
class QLineEdit;

namespace ornell {

class PatternPage;

// The pattern page's canvas settings: the canvas width and height (applied on Enter or when
// an edit is left, then shown as the collage made them, a whole number of frame tiles), and
// the rounded corners and shadow of the shapes.
class PatternCanvasSettings : public SettingsWindow {
    Q_OBJECT

public:
    PatternCanvasSettings(PatternPage& page, QWidget* parent);

    QLineEdit& widthEdit() { return *m_width; }
    QLineEdit& heightEdit() { return *m_height; }
    QCheckBox& roundedCorner() { return *m_rounded; }
    QCheckBox& shadow() { return *m_shadow; }

protected:
    void onShow() override;

private:
    // The number typed in `edit` goes to the collage through `setSide`. Anything but a
    // positive number just restores the edits; a size the collage refuses is told.
    void applySide(const QLineEdit& edit, bool (PatternPage::*setSide)(int));
    void showCanvasSize();

    PatternPage& m_page;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QCheckBox* m_rounded;
    QCheckBox* m_shadow;
};

} // namespace ornell
