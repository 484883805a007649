#pragma once

#include "dialogs/Selection.h"

#include <memory>

namespace ornell {

// The selections a user can choose in a selection tool, in the order of its buttons.
enum class SelectionKind { None, Ellipse, Rectangle, RoundRectangle, Lasso };

// A new selection of `kind` on `picture`; none for SelectionKind::None.
std::unique_ptr<Selection> MakeSelection(SelectionKind kind, const Bitmap32& picture);

} // namespace ornell
