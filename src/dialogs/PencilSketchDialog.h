#pragma once

#include "dialogs/PencilSketchSettings.h"
#include "dialogs/ToolDialog.h"

namespace ornell {

// Turns the picture into a grey pencil drawing. The drawing is slow, so it is handed over
// only when the user has chosen a radius (the mouse lets go of the slider, or a key moved
// it), and not at all before: OK right away leaves the picture as it was.
class PencilSketchDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit PencilSketchDialog(QWidget* parent = nullptr);

protected:
    PictureOperation operation() const override;

private:
    void sketch(int radius);

    PencilSketchSettings m_settings;
    bool m_sketched = false;
};

} // namespace ornell
