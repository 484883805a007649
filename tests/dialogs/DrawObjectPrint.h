#pragma once

#include "dialogs/DrawObject.h"
#include "dialogs/DrawObjectText.h"

#include <ostream>

namespace ornell {

// Failures show drawing objects as the text copy writes.
inline void PrintTo(const DrawObject& object, std::ostream* out) {
    *out << writeDrawObjects({object}).section(u'\n', 1, 1).left(300).toStdString();
}

} // namespace ornell
