#pragma once

#include "scene/ShapeObject.h"

#include <QComboBox>
#include <vector>

namespace ornell {

// A list of outline dash styles, each entry a sample of the line it gives, in the order the
// caller names them. Its accessible texts and hints name the styles.
class DashStyleBox : public QComboBox {
    Q_OBJECT

public:
    DashStyleBox(const std::vector<DashStyle>& order, QWidget* parent = nullptr);

    DashStyle dash() const;
    // Shows the entry of `dash`, which emits dashChosen when the entry changes.
    void setDash(DashStyle dash);

signals:
    void dashChosen(ornell::DashStyle dash);
};

} // namespace ornell
