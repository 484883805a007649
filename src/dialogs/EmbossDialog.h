#pragma once

#include "dialogs/EmbossSettings.h"
#include "dialogs/ToolDialog.h"

namespace ornell {

// Renders the picture as a relief lit from a direction, or lays the relief over its colours
// (bump map). Moving the controls only changes the settings; Apply shows the result, and OK
// keeps the relief of the settings of that moment.
class EmbossDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit EmbossDialog(QWidget* parent = nullptr);

    void accept() override;

protected:
    PictureOperation operation() const override;

private:
    EmbossSettings m_settings;
};

} // namespace ornell
