#pragma once

#include "dialogs/ToolDialog.h"

namespace ornell {

class ParameterSlider;

// A preview tool of one amount from 0 (the picture as it is) up: a slider with a read-only
// number box. The tool hands its result over as soon as it is shown, and again after every
// change, but not while the slider is dragged: only when the mouse lets go.
class AmountDialog : public ToolDialog {
    Q_OBJECT

protected:
    AmountDialog(TextKey title, int maximum, QWidget* parent);

    int amount() const;
    void showEvent(QShowEvent* event) override;

private:
    ParameterSlider* m_amount;
};

} // namespace ornell
