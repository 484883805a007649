#pragma once

class QMenuBar;
class QWidget;

namespace ornell {

// Keyboard and screen-reader access that every window gets the same way, whatever language
// its captions come from.

// Gives every top-level menu of `bar` and, through every submenu, every entry an Alt
// mnemonic ("&") that no other entry of the same menu has. A mnemonic a caption already has
// is kept unless an earlier entry of the menu took it; otherwise the first letter of a word
// that is still free is marked, else any free letter of the caption. Separators are
// skipped and "&&" stays a literal ampersand. A caption with no free letter (only digits
// and signs, or letters all taken) keeps none: the entry is still reached with the arrow
// keys. Call it again after adding entries; marks already given stay.
void assignMnemonics(QMenuBar* bar);

// Every button under `root` (root included) that shows no text and has no accessible name
// takes its tooltip, without mnemonic marks, as its accessible name, so that icon-only
// buttons are announced by what they do. Item views name their items themselves.
void nameControlsForAccessibility(QWidget* root);

} // namespace ornell
