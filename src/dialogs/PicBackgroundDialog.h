#pragma once

#include "dialogs/PicBackgroundModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ornell {

class ColourButton;

// Asks for the size and the fill of a new picture. The caller presets the choice, shows it
// modally and reads choice() after OK.
class PicBackgroundDialog : public QDialog {
    Q_OBJECT

public:
    explicit PicBackgroundDialog(QWidget* parent = nullptr);

    // Shows a choice: its fill turned on (none for BackgroundFill::None), its colour, its
    // picture (an empty one keeps the picture shown) and its size, clamped to the boxes.
    void setChoice(const BackgroundChoice& choice);
    BackgroundChoice choice() const;
    // Makes `picture` the fill and turns the picture fill on.
    void setFillPicture(Bitmap32 picture);

public slots:
    // Asks for a picture file for the fill.
    void chooseFillPicture();

private:
    void showFill(BackgroundFill fill);
    void showFillPicture(Bitmap32 picture);

    QRadioButton* m_emptyOption;
    QRadioButton* m_pictureFillOption;
    QRadioButton* m_colourFillOption;
    QLabel* m_fillSwatch;
    ColourButton* m_fillColourButton;
    QPushButton* m_changeFillButton;
    QSpinBox* m_widthBox;
    QSpinBox* m_heightBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    Bitmap32 m_fill;
};

} // namespace ornell
