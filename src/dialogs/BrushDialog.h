#pragma once

#include "dialogs/EffectBrush.h"
#include "dialogs/WorkspaceDialog.h"

#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace ornell {

class ParameterSlider;

// The window of a beautify brush: its picture with the brush outline, the brush and eraser
// buttons, the size and feather sliders with a preview of the tip, Reset, and whatever the
// brush adds. The picture is taken without its alpha, as the brushes blend colours only.
// The brush is made anew on the work picture as it is then, whenever a setting asks for it
// (its kind's own settings, Reset): the record of where the user painted starts empty again.
class BrushDialog : public WorkspaceDialog {
    Q_OBJECT

public:
    EffectBrush* brush() const { return m_brush.get(); }

protected:
    BrushDialog(TextKey title, int size, int feather, QWidget* parent);

    // The brush of this window on `picture`, not yet set to the sliders.
    virtual std::unique_ptr<EffectBrush> makeBrush(Bitmap32& picture) = 0;
    // Makes the brush anew on the work picture and sets it to the controls.
    void rebuildBrush();
    // The picture as loaded (without alpha).
    const Bitmap32& startPicture() const { return m_start; }
    // The whole work picture changed.
    void showWholePicture();
    void pictureLoaded() override;
    // Adds a control to the brush's row, before Reset.
    void addControl(QWidget* control);

private:
    void reset();
    void takeSize(int size);
    void takeFeather(int feather);
    void takeMode();
    void showTip();
    void strokeAt(QPointF point, bool starting);
    void changed(const Rect& area);

    std::unique_ptr<EffectBrush> m_brush;
    Bitmap32 m_start;
    QToolButton* m_brushButton;
    QToolButton* m_eraserButton;
    ParameterSlider* m_sizeSlider;
    ParameterSlider* m_featherSlider;
    QLabel* m_tipPreview;
    QPushButton* m_resetButton;
};

} // namespace ornell
