#pragma once

#include "dialogs/PicBackgroundModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ornell {

class ColourButton;

// Asks for the size and the fill of a new picture. The caller presets the choice and the
// boxes, shows it modally and reads Choice() after OK.
class PicBackgroundDialog : public QDialog {
public:
    explicit PicBackgroundDialog(QWidget* parent = nullptr);

    BackgroundChoice choice() const;
    // Makes `picture` the fill and turns the picture fill on.
    void setFillPicture(Bitmap32 picture);

    QRadioButton* chkEmpty;
    QRadioButton* chkImage;
    QRadioButton* chkColor;
    QLabel* imgFill;
    ColourButton* fillColor;
    QPushButton* btnChange;
    QSpinBox* edtNewWidth;
    QSpinBox* edtNewHeight;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    Bitmap32 m_fill;
};

} // namespace ornell
