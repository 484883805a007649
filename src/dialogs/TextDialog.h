#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ornell {

class ColourButton;
class FontFamilyBox;
class ParameterSlider;
class TextObject;

// Edits a text object while the user works: its text, font family, size, style and colour
// change as the controls do. The caller keeps the object as it was and puts it back unless
// the dialog is accepted.
class TextDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSmallestSize = 9;
    static constexpr int kLargestSize = 72;

    TextDialog(TextObject& text, QWidget* parent = nullptr);

private:
    void load();
    void chooseFamily(const QString& family);

    TextObject& m_object;
    QPlainTextEdit* m_text;
    QLineEdit* m_familyName;
    FontFamilyBox* m_families;
    ParameterSlider* m_size;
    QComboBox* m_style;
    ColourButton* m_colour;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace ornell
