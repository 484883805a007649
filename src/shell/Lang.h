#pragma once

#include "shell/TextTable.h"

#include <QString>

namespace ornell {

// The current text of `key` for a window's caption, hint or label.
inline QString lang(TextKey key) {
    return QString::fromStdString(languageTexts()[key]);
}

} // namespace ornell
