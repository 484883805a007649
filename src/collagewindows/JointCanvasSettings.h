#pragma once

#include "collage/ImageJoint.h"
#include "collagewindows/SettingsWindow.h"

class QLineEdit;
class QRadioButton;

namespace ornell {

class ImageJointPage;

// The image joint's "Canvas" window: the arrangement, and the width and height of the
// joined picture, applied on Enter or when an edit is left. A number that is not a
// possible side (none, negative, zero, beyond the limit) or a size the joint refuses puts
// the current size back in both edits.
class JointCanvasSettings : public SettingsWindow {
    Q_OBJECT

public:
    explicit JointCanvasSettings(ImageJointPage& page, QWidget* parent);

    // The controls as the joint now is: its arrangement and size, enabled only when it
    // holds pictures.
    void refresh();

    QRadioButton& horizontalButton() { return *m_horizontal; }
    QRadioButton& verticalButton() { return *m_vertical; }
    QLineEdit& widthEdit() { return *m_width; }
    QLineEdit& heightEdit() { return *m_height; }

protected:
    void onShow() override { refresh(); }

private:
    void arrange(JointArrangement arrangement);
    // Applies an edit's number with one of the page's size setters, then shows the size
    // the joint has.
    void apply(const QLineEdit& edit, bool (ImageJointPage::*setSide)(int));

    ImageJointPage& m_page;
    // Everything but "Close": usable only while the joint holds pictures.
    QWidget* m_controls = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
};

} // namespace ornell
