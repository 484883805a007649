/*
 * Builds the window for one PaintKind. The kind picks the title and the opening size and feather.
 * Only the scrawl kind gets a colour button, and its colour, made opaque, goes to the brush when
 * the brush is made and again whenever it changes.
 */
#include "dialogs/EffectBrushDialog.h"

#include "dialogs/ColourButton.h"
#include "dialogs/Named.h"
#include "shell/Lang.h"

namespace ornell {
namespace {

// The brush's size and feather as each kind opens: the scrawl pen is finer.
int StartSize(PaintKind kind) {
    return kind == PaintKind::Scrawl ? 10 : 30;
}

int StartFeather(PaintKind kind) {
    return kind == PaintKind::Scrawl ? 4 : 10;
}

} // namespace

TextKey PaintKindTitle(PaintKind kind) {
    switch (kind) {
    case PaintKind::SoftFocus:
        return TextKey::STR_FOCUS_PAINT;
    case PaintKind::Colour:
        return TextKey::STR_COLOR_PAINT;
    case PaintKind::Mosaic:
        return TextKey::STR_Mosaic_PAINT;
    case PaintKind::Scrawl:
        break;
    }
    return TextKey::STR_Scrawl_PAINT;
}

EffectBrushDialog::EffectBrushDialog(PaintKind kind, QWidget* parent)
    : BrushDialog(PaintKindTitle(kind), StartSize(kind), StartFeather(kind), parent)
    , m_kind(kind) {
    // Other kinds keep a null m_colourButton. makeBrush only reads it after a successful cast to
    // ScrawlBrush, which MakePaintBrush only makes for Scrawl.
    if (kind != PaintKind::Scrawl) return;
    m_colourButton = named("colourButton", new ColourButton(ScrawlBrush::kStartColour,
                                                            lang(TextKey::STR_BRUSH_COLOR), this));
    addControl(m_colourButton);
    connect(m_colourButton, &ColourButton::colourChanged, this, &EffectBrushDialog::takeColour);
}

std::unique_ptr<EffectBrush> EffectBrushDialog::makeBrush(Bitmap32& picture) {
    auto brush = MakePaintBrush(m_kind, picture);
    if (auto* scrawl = dynamic_cast<ScrawlBrush*>(brush.get()))
        scrawl->setColour(SetAlpha(m_colourButton->colour(), 255));
    return brush;
}

void EffectBrushDialog::takeColour(Color32 colour) {
    if (auto* scrawl = dynamic_cast<ScrawlBrush*>(brush()))
        scrawl->setColour(SetAlpha(colour, 255));
}

} // namespace ornell
