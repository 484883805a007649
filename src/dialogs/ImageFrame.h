#pragma once

#include "dialogs/ImageFrameRender.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ornell {

class ColourButton;

// The border dialog: a frame around the picture, sent to the editor as a preview at every
// change. The caller sets SourceBitmap and OnPreview, then shows it modally.
class ImageFrameDialog : public QDialog {
public:
    explicit ImageFrameDialog(QWidget* parent = nullptr);

    Bitmap32 sourceBitmap;
    Bitmap32 resultBitmap;
    std::function<void(const Bitmap32&)> onPreview;

    // The frame the controls describe.
    FrameParameters parameters() const;
    // Draws the frame around the source into the result and hands it to OnPreview.
    void renderFrame();
    // Makes `picture` the fill and turns the picture fill on.
    void setBrushPicture(Bitmap32 picture);

    QSpinBox* edtBorderWidth;
    QComboBox* cmbCornerStyle;
    QComboBox* cmbDashStyle;
    QSpinBox* edtxRadius;
    QSpinBox* edtyRadius;
    QRadioButton* chkColor;
    QRadioButton* chkImage;
    ColourButton* bolderColor;
    QLabel* imgBrush;
    QPushButton* btnChange;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnChangeClick();
    void btnOkClick();

    Bitmap32 m_brush;
};

} // namespace ornell
