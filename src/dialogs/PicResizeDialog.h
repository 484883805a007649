#pragma once

#include "dialogs/PicResizeModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace ornell {

class CropFrame;
class DesignView;
class ImageObject;

// The resize dialog: shrinks, turns or cuts a picture until it fits the editor's working
// limit. Closes with OK (Accepted) only with a picture inside the limit (1024 × 1024 unless
// set), which the caller then takes from previewBitmap(); OK and Resize are available only
// for a size inside the limit, so the dialog never asks again for what it was given. When
// opening a photo it may also offer to keep the photo as it is.
class PicResizeDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 841;
    static constexpr int kPreviewHeight = 390;

    explicit PicResizeDialog(QWidget* parent = nullptr);
    ~PicResizeDialog() override;

    // Takes the picture: suggested boxes, the hint, the preview fitted.
    void load(const Bitmap32& picture);
    void setWorkingLimit(int limit);
    // Shows "Keep full size", which closes the dialog (Accepted) with the picture untouched,
    // and "Always keep full size".
    void offerFullSize();
    bool keptFullSize() const { return m_keptFullSize; }
    bool alwaysKeepFullSize() const;
    QPushButton* okButton() const { return m_okButton; }
    const Bitmap32& previewBitmap() const { return m_model.preview(); }
    // Sets the boxes as if typed, width first.
    void setBoxes(int width, int height);
    int newWidth() const { return m_model.newWidth(); }
    int newHeight() const { return m_model.newHeight(); }
    void setHint(const QString& text);
    QString hint() const;
    double zoom() const;
    bool isCropping() const { return m_cropFrame != nullptr; }
    CropFrame* cropFrame() const { return m_cropFrame; }
    ImageObject* image() const { return m_previewImage; }

public slots:
    // Stretches the picture to the boxes; closes when it then fits.
    void resizePicture();
    // A quarter turn of the picture, with new boxes.
    void rotate(bool clockwise);
    // Puts a crop frame over the top-left quarter of the picture; a second call takes it
    // away again.
    void startCrop();
    // Keeps what the crop frame covers.
    void cropNow();
    void cancelCrop();
    // OK: resizes when the picture is too large or the boxes were changed, and closes only
    // with a picture that fits.
    void accept() override;
    // Closes with the picture as it was given.
    void keepFullSize();

private:
    // After any change of the picture: boxes, hint and preview follow the model.
    void showModel();
    void showBoxes();
    void enableButtons();
    void fitPreview();
    void showZoom();
    void placeImage(bool marginWhenLarge);

    QLabel* m_hintLabel;
    DesignView* m_previewView;
    ImageObject* m_previewImage;
    QSpinBox* m_widthBox;
    QSpinBox* m_heightBox;
    QCheckBox* m_keepProportionsBox;
    QPushButton* m_resizeButton;
    QPushButton* m_rotateLeftButton;
    QPushButton* m_rotateRightButton;
    QPushButton* m_cropButton;
    QLabel* m_zoomLabel;
    QSlider* m_zoomSlider;
    QPushButton* m_keepFullSizeButton;
    QCheckBox* m_alwaysFullSizeBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_cropNowButton;
    QPushButton* m_cropCancelButton;
    PicResizeModel m_model;
    CropFrame* m_cropFrame = nullptr;
    Bitmap32 m_given;
    bool m_keptFullSize = false;
};

} // namespace ornell
