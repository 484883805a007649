/*
 * Edits a text object live. The constructor builds the text box, the font controls and the
 * buttons, fills them from the object with load(), and only then connects each control to write
 * straight back to the object. A family picked from the list goes through chooseFamily, which also
 * shows the name in the name box. OK and Cancel only close the dialog.
 */
#include "dialogs/TextDialog.h"

#include "dialogs/ColourButton.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/FontFamilyBox.h"
#include "dialogs/Named.h"
#include "dialogs/ParameterSlider.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace ornell {

TextDialog::TextDialog(TextObject& text, QWidget* parent)
    : QDialog(parent)
    , m_object(text)
    , m_text(named("textBox", new QPlainTextEdit(this)))
    , m_familyName(named("familyNameBox", new QLineEdit(this)))
    , m_families(named("familyList", new FontFamilyBox(this)))
    , m_size(new ParameterSlider(lang(TextKey::STR_FONT_SIZE), kSmallestSize, kLargestSize,
                                 kSmallestSize, true, this))
    , m_style(named("styleList", new QComboBox(this)))
    , m_colour(
          named("colourButton", new ColourButton(0xFF000000, lang(TextKey::STR_FONT_COLOR), this)))
    , m_okButton(named("okButton", new QPushButton(lang(TextKey::BTN_OK), this)))
    , m_cancelButton(named("cancelButton", new QPushButton(lang(TextKey::BTN_CANCEL), this))) {
    setWindowTitle(QStringLiteral("Change Text"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves focus to the next control instead of typing a tab character into the text.
    m_text->setTabChangesFocus(true);
    m_familyName->setAccessibleName(lang(TextKey::STR_FONT_NAME));
    m_families->setAccessibleName(lang(TextKey::STR_FONT_NAME));
    m_style->setAccessibleName(lang(TextKey::STR_FONT_STYLE));
    m_size->setRole(QStringLiteral("size"));
    m_size->setBox(ParameterSlider::Box::ReadOnly);
    // The list's index is handed to the object as its font style unchanged, so the order of these
    // six entries must match the object's style numbering.
    for (const TextKey style :
         {TextKey::STR_FONT_REGULAR, TextKey::STR_FONT_BOLD, TextKey::STR_FONT_ITALIC,
          TextKey::STR_FONT_BOLDITALIC, TextKey::STR_FONT_UNDERLINE, TextKey::STR_FONT_STRICKEOUT})
        m_style->addItem(lang(style));

    auto* hint = new QLabel(lang(TextKey::STR_NEW_TEXT_HINT), this);
    // The buddy sends focus to the text box when the label's mnemonic is used.
    hint->setBuddy(m_text);
    auto* family = new QHBoxLayout;
    // Equal stretches split the row evenly between the typed name and the family list.
    family->addWidget(m_familyName, 1);
    family->addWidget(m_families, 1);
    auto* font = new QFormLayout;
    font->addRow(lang(TextKey::STR_FONT_NAME), family);
    font->addRow(m_size);
    font->addRow(lang(TextKey::STR_FONT_STYLE), m_style);
    font->addRow(lang(TextKey::STR_FONT_COLOR), m_colour);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_text, 1);
    layout->addLayout(font);
    layout->addWidget(okCancelButtons(this, m_okButton, m_cancelButton));
    m_okButton->setDefault(true);

    // This call must come before the connections below. setPlainText and setCurrentIndex emit
    // textChanged and currentIndexChanged, which would otherwise write back into the object.
    load();
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_object.setText(m_text->toPlainText()); });
    // textActivated comes only from a choice the user makes, not from changes the code makes to
    // the list.
    connect(m_families, &QComboBox::textActivated, this, &TextDialog::chooseFamily);
    connect(m_size, &ParameterSlider::changed, this,
            [this](int size) { m_object.setFontSize(size); });
    connect(m_style, &QComboBox::currentIndexChanged, this,
            [this](int style) { m_object.setFontStyle(style); });
    connect(m_colour, &ColourButton::colourChanged, this,
            [this](Color32 colour) { m_object.setFillColor(QColor::fromRgba(colour)); });
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Shows the object before any control is connected to it, so that showing changes nothing,
// even a size the slider cannot reach.
void TextDialog::load() {
    // The object's size is a double and is rounded to the nearest integer for the slider, so 11.5
    // becomes 12.
    m_size->setValue(static_cast<int>(std::lround(m_object.fontSize())));
    m_familyName->setText(m_object.fontFamily());
    m_families->showFamily(m_object.fontFamily());
    m_text->setPlainText(m_object.text());
    // The object's style number is used directly as the list index.
    m_style->setCurrentIndex(m_object.fontStyle());
    m_colour->setColour(m_object.fillColor().rgba());
}

void TextDialog::chooseFamily(const QString& family) {
    // Showing the picked name in the name box keeps both family controls in agreement with the
    // object.
    m_familyName->setText(family);
    m_object.setFontFamily(family);
}

} // namespace ornell
