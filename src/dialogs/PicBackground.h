#pragma once

#include "dialogs/PicBackgroundModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ornell {

class TColourButton;

// Asks for the size and the fill of a new picture. The caller presets the choice and the
// boxes, shows it modally and reads Choice() after OK.
class TfrmPicBackground : public QDialog {
public:
    explicit TfrmPicBackground(QWidget* parent = nullptr);

    TBackgroundChoice Choice() const;
    // Makes `picture` the fill and turns the picture fill on.
    void SetFillPicture(TBitmap32 picture);

    QRadioButton* chkEmpty;
    QRadioButton* chkImage;
    QRadioButton* chkColor;
    QLabel* imgFill;
    TColourButton* fillColor;
    QPushButton* btnChange;
    QSpinBox* edtNewWidth;
    QSpinBox* edtNewHeight;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    TBitmap32 m_fill;
};

} // namespace ornell
