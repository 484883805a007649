#pragma once

#include "dialogs/ImageWarp.h"
#include "dialogs/WorkspaceDialog.h"

#include <memory>

class QComboBox;
class QPushButton;
class QTimer;

namespace ornell {

class ImageWarpMeshPreview;
class ParameterSlider;

// The image warp: push the picture around with a round brush, or hold the brush down to
// zoom, twirl or grow lobes, at the rate's pace. Undo takes back the last stroke; the undo
// records go when the window closes, whichever way.
class ImageWarpDialog : public WorkspaceDialog {
    Q_OBJECT

public:
    explicit ImageWarpDialog(QWidget* parent = nullptr);
    ~ImageWarpDialog() override;

    ImageWarp* warp() const { return m_warp.get(); }
    void done(int result) override;

protected:
    void pictureLoaded() override;

private:
    WarpBrushSettings settings() const;
    void takeSettings();
    void takeScale(int percent);
    void takeRate();
    void strokeAt(QPointF point, bool starting);
    void undoStroke();
    void reset();
    void changed(const Rect& area);

    std::unique_ptr<ImageWarp> m_warp;
    QComboBox* m_toolBox;
    ParameterSlider* m_sizeSlider;
    ParameterSlider* m_pressureSlider;
    ParameterSlider* m_featherSlider;
    ParameterSlider* m_pinchSlider;
    ParameterSlider* m_parameterSlider;
    ParameterSlider* m_rateSlider;
    ParameterSlider* m_scaleSlider;
    ImageWarpMeshPreview* m_meshPreview;
    QPushButton* m_undoButton;
    QPushButton* m_resetButton;
    QTimer* m_timer;
};

} // namespace ornell
