#include "shell/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace ornell {

namespace {

// The end of the caption proper: a menu entry shows its shortcut after a tab.
qsizetype captionEnd(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text.size() : tab;
}

// The position of the character that the caption's mnemonic marks, or -1.
qsizetype markedPosition(const QString& text) {
    const qsizetype end = captionEnd(text);
    for (qsizetype i = 0; i + 1 < end; ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return i + 1;
        ++i; // "&&" is an ampersand shown as such
    }
    return -1;
}

// The key a mnemonic answers to: Qt matches Alt with the upper-case form of the character.
char16_t keyOf(QChar c) {
    return c.toUpper().unicode();
}

// The position of the letter to mark: the first free letter that begins a word, else the
// first free letter anywhere; -1 when no letter is free.
qsizetype freeLetter(const QString& text, const QSet<char16_t>& taken) {
    const qsizetype end = captionEnd(text);
    auto isFree = [&](qsizetype i) {
        return text[i].isLetter() && !taken.contains(keyOf(text[i]));
    };
    for (qsizetype i = 0; i < end; ++i) {
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (wordStart && isFree(i)) return i;
    }
    for (qsizetype i = 0; i < end; ++i)
        if (isFree(i)) return i;
    return -1;
}

void assignWithin(const QList<QAction*>& actions) {
    QSet<char16_t> taken;
    QList<QAction*> unmarked;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        QString text = action->text();
        const qsizetype marked = markedPosition(text);
        if (marked >= 0 && !taken.contains(keyOf(text[marked]))) {
            taken.insert(keyOf(text[marked]));
            continue;
        }
        if (marked >= 0) {
            text.remove(marked - 1, 1);
            action->setText(text);
        }
        unmarked.append(action);
    }
    for (QAction* action : unmarked) {
        QString text = action->text();
        const qsizetype letter = freeLetter(text, taken);
        if (letter < 0) continue;
        taken.insert(keyOf(text[letter]));
        text.insert(letter, u'&');
        action->setText(text);
    }
    for (QAction* action : actions)
        if (QMenu* menu = action->menu()) assignWithin(menu->actions());
}

// A caption as read out: mnemonic marks dropped, "&&" shown as one ampersand.
QString withoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

} // namespace

void assignMnemonics(QMenuBar* bar) {
    assignWithin(bar->actions());
}

void nameControlsForAccessibility(QWidget* root) {
    QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    if (auto* button = qobject_cast<QAbstractButton*>(root)) buttons.prepend(button);
    for (QAbstractButton* button : buttons)
        if (button->text().isEmpty() && button->accessibleName().isEmpty() &&
            !button->toolTip().isEmpty())
            button->setAccessibleName(withoutMnemonic(button->toolTip()));
}

} // namespace ornell
