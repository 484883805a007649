/*
 * Sizes pattern previews and renders a pattern file into a preview bitmap on a white ground.
 */
#include "collagewindows/PatternPreview.h"

#include "collage/PatternPuzzle.h"

#include <cmath>

namespace ornell {

PreviewSize PatternPreviewSize(int designWidth, int designHeight) {
    if (designWidth <= 0 || designHeight <= 0) return {};
    const float ratio = static_cast<float>(designHeight) / static_cast<float>(designWidth);
    const auto side = [](float length) {
        return std::max(1, static_cast<int>(std::lrint(length)));
    };
    // The longer side gets kPatternPreviewSide (S) and the other is scaled and rounded, but at
    // least 1: a 100×400 design gives S/4 by S, and a 200×100 one S by S/2. Equal sides take the
    // second branch and give a square.
    if (designWidth < designHeight)
        return {side(static_cast<float>(kPatternPreviewSide) / ratio), kPatternPreviewSide};
    return {kPatternPreviewSide, side(static_cast<float>(kPatternPreviewSide) * ratio)};
}

Bitmap32 MakePatternPreview(const std::string& fileName) {
    PatternPuzzle pattern;
    // A file that cannot be loaded, or a pattern without shapes, gives an empty bitmap.
    if (!pattern.LoadFromFile(fileName) || pattern.ShapeCount() == 0) return {};
    const PreviewSize size = PatternPreviewSize(pattern.CanvasWidth(), pattern.CanvasHeight());
    if (size.width == 0) return {};
    pattern.RenderAt(size.width, size.height);
    // The rendered pattern is drawn over opaque white.
    Bitmap32 preview(size.width, size.height, 0xFFFFFFFF);
    preview.Draw(0, 0, pattern.Output());
    preview.drawMode = DrawMode::Blend;
    return preview;
}

} // namespace ornell
