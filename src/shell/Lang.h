#pragma once

#include "shell/TextTable.h"

#include <QString>

namespace ornell {

// The current text of `key` for a window's caption, hint or label.
inline QString Lang(TextKey key) {
    return QString::fromStdString(LanguageTexts()[key]);
}

} // namespace ornell
