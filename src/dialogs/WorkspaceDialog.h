#pragma once

#include "raster/Bitmap32.h"
#include "shell/TextTable.h"

#include <QDialog>

class QHBoxLayout;
class QToolButton;

namespace ornell {

class PictureView;

// The window of a workspace tool, which works on a picture of its own rather than previewing
// in the editor: its picture view filling the window, a row with the tool's controls and the
// zoom buttons, then OK and Cancel, every caption from the text table. The editor loads the
// picture; the tool changes the work picture in place (editablePicture) and tells which part
// changed (pictureChanged), which the view repaints; on OK the editor takes workPicture(),
// on Cancel nothing.
class WorkspaceDialog : public QDialog {
    Q_OBJECT

public:
    explicit WorkspaceDialog(TextKey title, QWidget* parent = nullptr);

    // The work picture starts as a copy of `picture`, shown fitted to the view.
    void load(const Bitmap32& picture);
    // What OK keeps.
    const Bitmap32& workPicture() const { return m_work; }
    // For the tool to change in place; then emit pictureChanged with the part it changed. A
    // tool that gives it a new size reports the whole new picture as changed.
    Bitmap32& editablePicture() { return m_work; }
    PictureView* view() const { return m_view; }

signals:
    // The work picture's pixels inside `changed` (picture coordinates) changed.
    void pictureChanged(const QRect& changed);

protected:
    // Where a tool puts its own controls, left of the zoom buttons. They are made after the
    // dialog's own, so the tool sets their Tab order and names its icon-only buttons
    // (nameControlsForAccessibility) itself.
    QHBoxLayout* controls() const { return m_controls; }
    // Called at the end of load(), when the work picture holds the new picture.
    virtual void pictureLoaded() {}

private:
    void enableZoomButtons();

    Bitmap32 m_work;
    PictureView* m_view;
    QHBoxLayout* m_controls;
    QToolButton* m_zoomInButton;
    QToolButton* m_zoomOutButton;
};

} // namespace ornell
