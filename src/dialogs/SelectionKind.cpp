/*
 * Maps each SelectionKind to a new selection over a picture. The three shapes share ShapeSelection
 * with a SelectionShape, the lasso has its own type, and None gives null so callers make no tool.
 */
#include "dialogs/SelectionKind.h"

#include "dialogs/LassoSelection.h"
#include "dialogs/ShapeSelection.h"

namespace ornell {

std::unique_ptr<Selection> MakeSelection(SelectionKind kind, const Bitmap32& picture) {
    switch (kind) {
    case SelectionKind::None:
        return nullptr;
    case SelectionKind::Ellipse:
        return std::make_unique<ShapeSelection>(picture, SelectionShape::Ellipse);
    case SelectionKind::Rectangle:
        return std::make_unique<ShapeSelection>(picture, SelectionShape::Rectangle);
    case SelectionKind::RoundRectangle:
        return std::make_unique<ShapeSelection>(picture, SelectionShape::RoundRectangle);
    case SelectionKind::Lasso:
        return std::make_unique<LassoSelection>(picture);
    }
    // Reached only for a value outside the enum, which also gives null.
    return nullptr;
}

} // namespace ornell
