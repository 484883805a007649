#pragma once

#include "dialogs/BrushDialog.h"
#include "dialogs/EffectBrushKinds.h"

namespace ornell {

class ColourButton;

// Soft focus, colour, mosaic and scrawl paint: one window for the four paint brushes, the
// scrawl brush with its colour.
class EffectBrushDialog : public BrushDialog {
    Q_OBJECT

public:
    EffectBrushDialog(PaintKind kind, QWidget* parent = nullptr);

    PaintKind kind() const { return m_kind; }

protected:
    std::unique_ptr<EffectBrush> makeBrush(Bitmap32& picture) override;

private:
    void takeColour(Color32 colour);

    PaintKind m_kind;
    ColourButton* m_colourButton = nullptr;
};

// The menu caption of each kind.
TextKey PaintKindTitle(PaintKind kind);

} // namespace ornell
