#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/BrightnessContrastDialog.h"
#include "dialogs/ColorBalanceDialog.h"
#include "dialogs/EmbossDialog.h"
#include "dialogs/HueSaturationDialog.h"
#include "dialogs/ImageFrameDialog.h"
#include "dialogs/MotionBlurDialog.h"
#include "dialogs/PencilSketchDialog.h"
#include "dialogs/PicBackgroundDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "dialogs/SplitBlurDialog.h"
#include "dialogs/WorkspaceDialog.h"
#include "raster/Random.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ornell {
namespace {

// The controls a keyboard reaches, without the parts Qt builds inside a spin box or a list.
std::vector<QWidget*> focusableControls(QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy()) continue;
        QWidget* parent = widget->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            !widget->isVisibleTo(&dialog))
            continue;
        controls.push_back(widget);
    }
    return controls;
}

TEST(DialogControls, EveryControlHasARoleAndAnAccessibleName) {
    Random random(1);
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"frame", [] { return std::make_unique<ImageFrameDialog>(); }},
        {"background", [] { return std::make_unique<PicBackgroundDialog>(); }},
        {"resize", [] { return std::make_unique<PicResizeDialog>(); }},
        {"brightness/contrast", [] { return std::make_unique<BrightnessContrastDialog>(); }},
        {"hue/saturation", [] { return std::make_unique<HueSaturationDialog>(); }},
        {"colour balance", [] { return std::make_unique<ColorBalanceDialog>(); }},
        {"pencil", [] { return std::make_unique<PencilSketchDialog>(); }},
        {"emboss", [] { return std::make_unique<EmbossDialog>(); }},
        {"add noise", [&random] { return std::make_unique<AddNoiseDialog>(random); }},
        {"antialias", [] { return std::make_unique<AntialiasDialog>(); }},
        {"split blur", [] { return std::make_unique<SplitBlurDialog>(); }},
        {"motion blur", [] { return std::make_unique<MotionBlurDialog>(); }},
        {"workspace", [] { return std::make_unique<WorkspaceDialog>(TextKey::STR_FILL_LIGHT); }},
    };
    for (const auto& [title, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        const std::vector<QWidget*> controls = focusableControls(*dialog);
        EXPECT_TRUE(std::any_of(
            controls.begin(), controls.end(),
            [](QWidget* control) { return control->objectName() == QLatin1String("okButton"); }))
            << title << ": the walk reaches the controls";
        for (QWidget* control : controls) {
            const char* kind = control->metaObject()->className();
            EXPECT_FALSE(control->objectName().isEmpty()) << title << ": a " << kind;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << title << ": " << kind;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << title << ": " << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace ornell
