/*
 * Lists each editor dialog by name, with a maker that builds a fresh instance, so that tests can
 * loop over all of them. everyToolDialog returns the preview tools as ToolDialog makers.
 * everyDialog lists the other dialogs as QDialog makers and appends the tools, wrapping each tool
 * maker so that it yields a QDialog pointer. The add-noise maker keeps a reference to the caller's
 * Random, so that object must outlive both lists and every dialog built from them.
 */
#pragma once

#include "dialogs/AddNoiseDialog.h"
#include "dialogs/AntialiasDialog.h"
#include "dialogs/BrightnessContrastDialog.h"
#include "dialogs/ColorBalanceDialog.h"
#include "dialogs/CurvesDialog.h"
#include "dialogs/DrawObjectDialog.h"
#include "dialogs/EffectBrushDialog.h"
#include "dialogs/EmbossDialog.h"
#include "dialogs/FillLightDialog.h"
#include "dialogs/HueSaturationDialog.h"
#include "dialogs/ImageFrameDialog.h"
#include "dialogs/ImageWarpDialog.h"
#include "dialogs/LevelsDialog.h"
#include "dialogs/MotionBlurDialog.h"
#include "dialogs/PencilSketchDialog.h"
#include "dialogs/PicBackgroundDialog.h"
#include "dialogs/PicResizeDialog.h"
#include "dialogs/PictureSelectionDialog.h"
#include "dialogs/ShapePropertyDialog.h"
#include "dialogs/SkinPolishDialog.h"
#include "dialogs/SkinWhiteningDialog.h"
#include "dialogs/SoftFocusDialog.h"
#include "dialogs/SplitBlurDialog.h"
#include "dialogs/SymbolDialog.h"
#include "dialogs/WorkspaceDialog.h"
#include "raster/Random.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ornell::test {

// Each call returns a new dialog that the caller owns, so a test gets a fresh, unshared instance
// every time.
template <class Dialog> using MakeDialog = std::function<std::unique_ptr<Dialog>()>;
template <class Dialog>
using NamedDialogs = std::vector<std::pair<const char*, MakeDialog<Dialog>>>;

// Every preview tool, by name; add noise draws from `random`, which must outlive them.
inline NamedDialogs<ToolDialog> everyToolDialog(Random& random) {
    // Eleven tools are listed, and only add noise needs the shared random source.
    return {
        {"brightness/contrast", [] { return std::make_unique<BrightnessContrastDialog>(); }},
        {"hue/saturation", [] { return std::make_unique<HueSaturationDialog>(); }},
        {"colour balance", [] { return std::make_unique<ColorBalanceDialog>(); }},
        {"curves", [] { return std::make_unique<CurvesDialog>(); }},
        {"pencil", [] { return std::make_unique<PencilSketchDialog>(); }},
        {"emboss", [] { return std::make_unique<EmbossDialog>(); }},
        {"add noise", [&random] { return std::make_unique<AddNoiseDialog>(random); }},
        {"antialias", [] { return std::make_unique<AntialiasDialog>(); }},
        {"split blur", [] { return std::make_unique<SplitBlurDialog>(); }},
        {"motion blur", [] { return std::make_unique<MotionBlurDialog>(); }},
        {"levels", [] { return std::make_unique<LevelsDialog>(); }},
    };
}

// Every dialog of the editor: the preview tools, the dialogs with results of their own, the
// workspace base and the workspace tools.
inline NamedDialogs<QDialog> everyDialog(Random& random) {
    // Fourteen non-tool dialogs are listed. The workspace and effect brush makers pass fixed
    // constructor arguments, because those dialogs need one.
    NamedDialogs<QDialog> dialogs{
        {"frame", [] { return std::make_unique<ImageFrameDialog>(); }},
        {"background", [] { return std::make_unique<PicBackgroundDialog>(); }},
        {"resize", [] { return std::make_unique<PicResizeDialog>(); }},
        {"workspace", [] { return std::make_unique<WorkspaceDialog>(TextKey::STR_FILL_LIGHT); }},
        {"fill light", [] { return std::make_unique<FillLightDialog>(); }},
        {"soft focus", [] { return std::make_unique<SoftFocusDialog>(); }},
        {"picture selection", [] { return std::make_unique<PictureSelectionDialog>(); }},
        {"effect brush", [] { return std::make_unique<EffectBrushDialog>(PaintKind::Mosaic); }},
        {"image warp", [] { return std::make_unique<ImageWarpDialog>(); }},
        {"skin polish", [] { return std::make_unique<SkinPolishDialog>(); }},
        {"skin whitening", [] { return std::make_unique<SkinWhiteningDialog>(); }},
        {"draw object", [] { return std::make_unique<DrawObjectDialog>(); }},
        {"shape property", [] { return std::make_unique<ShapePropertyDialog>(); }},
        {"symbols", [] { return std::make_unique<SymbolDialog>(); }},
    };
    // The tool list is a temporary that dies after the loop, so each maker is copied into the new
    // lambda rather than captured by reference. The unique_ptr<ToolDialog> converts to
    // unique_ptr<QDialog> on return.
    for (auto& [name, make] : everyToolDialog(random))
        dialogs.emplace_back(name, [make] { return std::unique_ptr<QDialog>(make()); });
    // The result has 25 entries, with the tools appended after the 14 other dialogs.
    return dialogs;
}

} // namespace ornell::test
