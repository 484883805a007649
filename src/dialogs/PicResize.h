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
// limit. Closes with OK (Accepted) only with a picture of at most 1024 × 1024, which the
// caller then takes from PreviewBitmap().
class PicResizeDialog : public QDialog {
public:
    static constexpr int kPreviewWidth = 841;
    static constexpr int kPreviewHeight = 390;

    explicit PicResizeDialog(QWidget* parent = nullptr);
    ~PicResizeDialog() override;

    // Takes the picture: suggested boxes, the hint, the preview fitted.
    void load(const Bitmap32& picture);
    const Bitmap32& previewBitmap() const { return m_model.preview(); }
    // Sets the boxes as if typed, width first.
    void setBoxes(int width, int height);
    void setHint(const QString& text);
    QString hint() const;
    double zoom() const;
    bool cropping() const { return m_cropFrame != nullptr; }
    CropFrame* cropFrame() const { return m_cropFrame; }
    ImageObject* image() const { return imgPreview; }

    // The handlers of the controls.
    void btnResizeClick();
    void btnOKClick();
    void btnRotateClick(bool clockwise);
    void btnCropImageClick();
    void btnCropNowClick();
    void btnCropCancelClick();

    QLabel* txtResizeHint;
    DesignView* vgPreivew;
    ImageObject* imgPreview;
    QSpinBox* edtNewWidth;
    QSpinBox* edtNewHeight;
    QCheckBox* chkConstrainProperty;
    QPushButton* btnResize;
    QPushButton* btnRoateLeft;
    QPushButton* btnRotateRight;
    QPushButton* btnCropImage;
    QLabel* lblScale;
    QSlider* trackScale;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnCropNow;
    QPushButton* btnCropCancel;

private:
    // After any change of the picture: boxes, hint and preview follow the model.
    void showModel();
    void showBoxes();
    void fitPreview();
    void trackScaleChange();
    void placeImage(bool marginWhenLarge);

    PicResizeModel m_model;
    CropFrame* m_cropFrame = nullptr;
};

} // namespace ornell
