#pragma once

#include <QSpinBox>

namespace ornell {

// A spin box that takes any whole number typed into it, limited to its range and shown so at
// once (typing 100 into -90..90 shows 90), where a plain spin box refuses the keystroke.
// Other text is refused, and an unfinished one ("-", nothing) gives way to the value when
// the box is left.
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& text, int& position) const override;
};

} // namespace ornell
