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

class TColourButton;

// The border dialog: a frame around the picture, sent to the editor as a preview at every
// change. The caller sets SourceBitmap and OnPreview, then shows it modally.
class TfrmImageFrame : public QDialog {
public:
    explicit TfrmImageFrame(QWidget* parent = nullptr);

    TBitmap32 sourceBitmap;
    TBitmap32 resultBitmap;
    std::function<void(const TBitmap32&)> onPreview;

    // The frame the controls describe.
    TFrameParameters Parameters() const;
    // Draws the frame around the source into the result and hands it to OnPreview.
    void RenderFrame();
    // Makes `picture` the fill and turns the picture fill on.
    void SetBrushPicture(TBitmap32 picture);

    QSpinBox* edtBorderWidth;
    QComboBox* cmbCornerStyle;
    QComboBox* cmbDashStyle;
    QSpinBox* edtxRadius;
    QSpinBox* edtyRadius;
    QRadioButton* chkColor;
    QRadioButton* chkImage;
    TColourButton* bolderColor;
    QLabel* imgBrush;
    QPushButton* btnChange;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnChangeClick();
    void btnOkClick();

    TBitmap32 m_brush;
};

} // namespace ornell
