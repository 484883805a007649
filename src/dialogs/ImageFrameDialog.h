#pragma once

#include "dialogs/ImageFrameRender.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ornell {

class ColourButton;

// The border dialog: a frame around the picture, sent to the editor as a preview at every
// change. The caller sets the source picture and connects previewChanged, then shows it
// modally; OK draws the frame a last time and accepts.
class ImageFrameDialog : public QDialog {
    Q_OBJECT

public:
    explicit ImageFrameDialog(QWidget* parent = nullptr);

    // The picture the frame goes around; nothing is drawn until the dialog shows.
    void setSourceBitmap(Bitmap32 picture);
    // The source with the frame, as last drawn.
    const Bitmap32& resultBitmap() const { return m_result; }
    // The frame the controls describe.
    FrameParameters parameters() const;
    // Makes `picture` the fill and turns the picture fill on.
    void setBrushPicture(Bitmap32 picture);

public slots:
    // Draws the frame around the source into the result and emits previewChanged.
    void renderFrame();
    // Asks for a picture file for the fill.
    void chooseBrushPicture();
    void accept() override;

signals:
    void previewChanged(const ornell::Bitmap32& framed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* m_borderWidthBox;
    QComboBox* m_cornerStyleBox;
    QComboBox* m_dashStyleBox;
    QSpinBox* m_radiusXBox;
    QSpinBox* m_radiusYBox;
    QRadioButton* m_colourFillOption;
    QRadioButton* m_pictureFillOption;
    ColourButton* m_borderColourButton;
    QLabel* m_brushSwatch;
    QPushButton* m_changeBrushButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    Bitmap32 m_source;
    Bitmap32 m_result;
    Bitmap32 m_brush;
};

} // namespace ornell
