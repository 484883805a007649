#pragma once

#include "collagewindows/SettingsWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace ornell {

class FreeCollagePage;

// The free collage's "Canvas" window: the canvas size, from a list of suggested sizes or
// typed in, and whether every picture has a border and a shadow.
class FreeCanvasSettings : public SettingsWindow {
    Q_OBJECT

public:
    FreeCanvasSettings(FreeCollagePage& page, QWidget* parent);

    QRadioButton& suggestedButton() { return *m_suggestedButton; }
    QRadioButton& customButton() { return *m_customButton; }
    const QStackedWidget& pages() const { return *m_pages; }
    QComboBox& suggestedSizes() { return *m_sizes; }
    QLineEdit& widthEdit() { return *m_width; }
    QLineEdit& heightEdit() { return *m_height; }
    QCheckBox& borderBox() { return *m_border; }
    QCheckBox& shadowBox() { return *m_shadow; }

protected:
    void onShow() override;

private:
    QWidget* makeSuggestedPage();
    QWidget* makeCustomPage();
    void applySuggestedSize(int index);
    // Both edits' numbers; a number that is not a whole number above zero, or a size the
    // collage refuses, puts the current size back.
    void applyTypedSize();
    void applySize(int width, int height);
    void showCanvasSize();

    FreeCollagePage& m_page;
    QRadioButton* m_suggestedButton = nullptr;
    QRadioButton* m_customButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_sizes = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QCheckBox* m_border = nullptr;
    QCheckBox* m_shadow = nullptr;
};

} // namespace ornell
