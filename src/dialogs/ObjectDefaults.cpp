/*
 * Supplies the table of add commands and the factory that gives each added shape its starting
 * look. Each helper builds one family of shapes on top of outlined(), which constructs the shape
 * and sets its outline thickness and colour; makeAddedShape picks the helper by kind. The table is
 * built once, on the first call.
 */
#include "dialogs/ObjectDefaults.h"

#include "scene/ArrowObject.h"
#include "scene/BuiltinOutlines.h"
#include "scene/EllipseObject.h"
#include "scene/PathObject.h"
#include "scene/RectangleObject.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"
#include "shell/Lang.h"

namespace ornell {
namespace {

const QColor kRed(0xFF, 0, 0);
// Fully transparent, used as the fill of hollow shapes.
const QColor kClear(0xFF, 0xFF, 0xFF, 0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBubbleOutline(0x54, 0x54, 0x54, 0xC8);

// The extra arguments go to the shape's constructor, such as the rounded flag of a soft rectangle.
template <class Shape, class... Args>
std::unique_ptr<Shape> outlined(double thickness, QColor outline, Args&&... args) {
    auto shape = std::make_unique<Shape>(std::forward<Args>(args)...);
    shape->setOutlineThickness(thickness);
    shape->setOutlineColor(outline);
    return shape;
}

// Red outline and fill, bold at size 11, wrapping, with the placeholder text taken from the
// current language.
std::unique_ptr<ShapeObject> text() {
    auto text = outlined<TextObject>(2, kRed);
    text->setFillColor(kRed);
    text->setFontSize(11);
    text->setFontStyle(kBold);
    text->setWordWrap(true);
    text->setText(lang(TextKey::STR_NEW_ADD_TEXT));
    return text;
}

// A soft rectangle keeps its outline off; the colour waits for the user to switch it on.
std::unique_ptr<ShapeObject> softRectangle(bool rounded) {
    auto shape = outlined<SoftRectangleObject>(2, kRed, rounded);
    shape->setOutlineEnabled(false);
    return shape;
}

// Rectangle and ellipse: a 5-pixel red outline over a transparent fill.
template <class Shape> std::unique_ptr<ShapeObject> hollow() {
    auto shape = outlined<Shape>(5, kRed);
    shape->setFillColor(kClear);
    return shape;
}

// An 8-pixel red arrow turned 30 degrees, with an arrowhead as its end cap.
std::unique_ptr<ShapeObject> arrow() {
    auto arrow = outlined<ArrowObject>(8, kRed);
    arrow->setRotation(30);
    arrow->setEndCap(ArrowObject::kArrowHead);
    return arrow;
}

// Bubbles and symbols: a white fill, the gray bubble outline, and path data stretched to the
// object's box.
std::unique_ptr<ShapeObject> path(const QString& outline, double thickness) {
    auto path = outlined<PathObject>(thickness, kBubbleOutline);
    path->setFillColor(kWhite);
    path->setPathData(outline);
    path->setWrapMode(WrapMode::Stretch);
    return path;
}

} // namespace

const std::vector<AddCommand>& addCommands() {
    // A function-local static, so the returned reference stays valid for the whole program. The
    // columns are shape, caption, position range, size and arrange.
    static const std::vector<AddCommand> commands{
        {AddedShape::Text, TextKey::BTN_ADD_TEXT, 50, {200, 80}, true},
        {AddedShape::SoftRectangle, TextKey::BTN_ADD_BLUR_RECT, 50, {200, 80}, true},
        {AddedShape::SoftRoundRectangle, TextKey::BTN_ADD_BLUE_ROUND, 50, {200, 80}, true},
        {AddedShape::Rectangle, TextKey::BTN_ADD_RECT, 50, {200, 80}, true},
        {AddedShape::Ellipse, TextKey::BTN_ADD_Ellipse, 50, {200, 70}, true},
        {AddedShape::Line, TextKey::BTN_ADD_LINE, 50, {200, 40}, true},
        {AddedShape::Arrow, TextKey::BTN_ADD_ARROW, 100, {200, 20}, true},
        {AddedShape::RoundBubble, TextKey::BTN_ADD_SPEAK_POP, 150, {200, 140}, true},
        {AddedShape::RectangleBubble, TextKey::BTN_ADD_RECT_POP, 150, {200, 200}, false},
        {AddedShape::CloudBubble, TextKey::BTN_ADD_CLOUD_POP, 150, {200, 200}, true},
        {AddedShape::StarBubble, TextKey::BTN_ADD_STAR_POP, 150, {200, 200}, false},
        {AddedShape::Symbol, TextKey::BTN_ADD_symbol, 150, {100, 100}, true},
    };
    return commands;
}

std::unique_ptr<ShapeObject> makeAddedShape(AddedShape shape, const QString& symbolOutline) {
    switch (shape) {
    case AddedShape::Text:
        return text();
    case AddedShape::SoftRectangle:
        return softRectangle(false);
    case AddedShape::SoftRoundRectangle:
        return softRectangle(true);
    case AddedShape::Rectangle:
        return hollow<RectangleObject>();
    case AddedShape::Ellipse:
        return hollow<EllipseObject>();
    case AddedShape::Line:
        // A line gets only a 3-pixel red outline; no fill is set.
        return outlined<LineObject>(3, kRed);
    case AddedShape::Arrow:
        return arrow();
    case AddedShape::RoundBubble:
        return path(bubbleOutline(Bubble::Round), 2);
    case AddedShape::RectangleBubble:
        return path(bubbleOutline(Bubble::Rectangle), 2);
    case AddedShape::CloudBubble:
        return path(bubbleOutline(Bubble::Cloud), 2);
    case AddedShape::StarBubble:
        return path(bubbleOutline(Bubble::Star), 2);
    // Only a symbol uses symbolOutline, drawn with a thinner outline.
    case AddedShape::Symbol:
        return path(symbolOutline, 1);
    }
    // Reached only for a value outside the enumeration; the caller then gets null.
    return nullptr;
}

} // namespace ornell
