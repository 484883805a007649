#pragma once

#include "raster/Color32.h"
#include "shell/TextTable.h"

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace ornell {

class ColourButton;
class DashStyleBox;
class ParameterSlider;
class ShapeObject;

// Edits a shape while the user works: outline, fill, opacity, size and the shape's effects.
// One dialog serves a window's whole life: load() points it at the shape to edit before each
// use. The caller keeps the shape as it was and puts it back unless the dialog is accepted.
class ShapePropertyDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kThinnest = 1;
    static constexpr int kThickest = 20;
    // Opacity in hundredths.
    static constexpr int kFaintest = 10;
    static constexpr int kOpaque = 100;
    static constexpr int kSmallestSide = 8;
    static constexpr int kLargestSide = 2048;

    explicit ShapePropertyDialog(QWidget* parent = nullptr);

    // Shows the shape and its effects and edits it from now on. Showing changes nothing of
    // the shape.
    void load(ShapeObject& shape);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One effect box, with the box for the effect's colour where the effect has one.
    struct EffectControl {
        QString kind;
        QCheckBox* box;
        ColourButton* colour;
    };

    QWidget* basicPage();
    QWidget* effectPage();
    EffectControl effectControl(const char* role, const QString& kind, TextKey caption,
                                Color32 startColour = 0);
    void showEffects();
    void switchEffect(const EffectControl& control);
    // Runs `edit` on the shape unless a shape is being loaded.
    template <class Edit> void editShape(Edit edit);

    ShapeObject* m_shape = nullptr;
    bool m_loading = false;
    QTabWidget* m_pages;
    ParameterSlider* m_thickness;
    ColourButton* m_strokeColour;
    ColourButton* m_fillColour;
    DashStyleBox* m_dash;
    ParameterSlider* m_opacity;
    QSpinBox* m_width;
    QSpinBox* m_height;
    std::vector<EffectControl> m_effects;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace ornell
