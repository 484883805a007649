#pragma once

#include "shell/TextTable.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace ornell {

class ShapeObject;

// The shapes the editor's add commands make (images are added from a file or the clipboard).
enum class AddedShape {
    Text,
    SoftRectangle,
    SoftRoundRectangle,
    Rectangle,
    Ellipse,
    Line,
    Arrow,
    RoundBubble,
    RectangleBubble,
    CloudBubble,
    StarBubble,
    Symbol,
};

// One add command: what it makes, its caption, where and how large the object starts (each
// coordinate drawn from 0 … positionRange − 1) and whether the picture then grows to cover
// it. The rectangle and star bubbles are tall enough to reach beyond small pictures; they
// are left where they land until the next arrange.
struct AddCommand {
    AddedShape shape;
    TextKey caption;
    int positionRange;
    QSizeF size;
    bool arrange;
};

// The add commands in menu order.
const std::vector<AddCommand>& addCommands();

// The shape an add command makes, set up but not placed: colours, outline, font and text.
// A symbol takes its outline; the other kinds ignore it.
std::unique_ptr<ShapeObject> makeAddedShape(AddedShape shape, const QString& symbolOutline = {});

} // namespace ornell
