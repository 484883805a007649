#pragma once

class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace ornell {

// The OK and Cancel buttons of a dialog in the platform's order.
QDialogButtonBox* okCancelButtons(QWidget* parent, QPushButton* ok, QPushButton* cancel);

} // namespace ornell
