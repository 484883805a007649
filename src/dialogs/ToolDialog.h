#pragma once

#include "dialogs/PictureOperation.h"
#include "shell/TextTable.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace ornell {

// The window of a preview tool: its own controls above, then (for most tools) a Preview
// check box, then OK and Cancel, every caption from the text table. The window computes
// nothing: where its tool recomputes, it hands its operation over (handedOver) and the
// editor shows the result; on OK the editor keeps the result of the last operation handed
// over, and nothing when none was. Every opening starts from the tool's neutral settings.
class ToolDialog : public QDialog {
    Q_OBJECT

public:
    // Whether results are handed over: the Preview check box, or always without one.
    bool previewChecked() const;

    // The picture the tool works on, at the size its previews are made, for what the tool
    // shows of it (a histogram). The editor gives it once the tool is open and again whenever
    // the picture changes while the tool is open.
    virtual void setSourcePicture(const Bitmap32& picture);
    // While an eyedropper of the tool is on, a click on the picture gives the tool the
    // colour of the pixel clicked (pick).
    bool isPicking() const { return m_picking; }
    virtual void pick(Color32 colour);

signals:
    void handedOver(ornell::PictureOperation operation);
    void pickingChanged(bool picking);

protected:
    enum class PreviewBox { Shown, None };
    ToolDialog(TextKey title, PreviewBox previewBox, QWidget* parent);

    // Where a tool puts its controls.
    QVBoxLayout* body() const { return m_body; }
    // The tool's operation with its settings of now.
    virtual PictureOperation operation() const = 0;
    // Hands the current operation over while Preview is checked (the usual recompute).
    void recompute();
    // Hands it over whatever the Preview box says (for tools whose OK does so).
    void handOver();
    // Switches the eyedropper on or off.
    void setPicking(bool picking);

    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_body;
    QCheckBox* m_previewBox = nullptr;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    bool m_shown = false;
    bool m_picking = false;
};

} // namespace ornell
