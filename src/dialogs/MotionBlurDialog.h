#pragma once

#include "dialogs/ToolDialog.h"

class QSpinBox;

namespace ornell {

// Smears the picture along a line, as a movement of the camera would. The result is handed
// over when the dialog is shown and after every change of the angle or the radius.
class MotionBlurDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit MotionBlurDialog(QWidget* parent = nullptr);

protected:
    PictureOperation operation() const override;
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* m_angleBox;
    QSpinBox* m_radiusBox;
};

} // namespace ornell
