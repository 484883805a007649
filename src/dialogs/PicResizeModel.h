#pragma once

#include "raster/Bitmap32.h"

namespace ornell {

// The editor works on pictures of at most this many pixels on a side, unless the user keeps
// pictures at full size.
inline constexpr int kWorkingLimit = 1024;
// The side of the largest square picture the engine holds (2^28 pixels): the working limit of
// a user who keeps pictures at full size.
inline constexpr int kFullSizeLimit = 16384;
// The size boxes of the resize dialog take whole numbers in this range, or up to the working
// limit when that is larger.
inline constexpr int kResizeBoxMinimum = 16;
inline constexpr int kResizeBoxMaximum = 2048;

// The resize dialog without its widgets: the preview picture, the two size boxes with their
// proportion lock, and the operations that shrink, turn or cut the picture until it fits
// the working limit.
class PicResizeModel {
public:
    // The limit pictures must fit (kWorkingLimit unless set); boxes are suggested anew.
    void setWorkingLimit(int limit);
    int workingLimit() const { return m_limit; }
    // Takes a picture and suggests a size that fits the working limit.
    void load(Bitmap32 picture);
    const Bitmap32& preview() const { return m_preview; }
    // Wider or taller than the working limit.
    bool tooLarge() const;
    // Whether OK would give a picture inside the working limit and so close the dialog.
    bool canAccept() const;

    int newWidth() const { return m_newWidth; }
    int newHeight() const { return m_newHeight; }
    // A box typed or set: the value is clamped to the box range; with the proportions kept
    // the other box follows. Either change marks the size as changed.
    void setNewWidth(int value);
    void setNewHeight(int value);
    bool constrainProportions = true;
    bool sizeChanged() const { return m_sizeChanged; }

    // The working limit's width with the height in proportion; when that is too tall, the
    // limit's height and the width in proportion.
    void resetBoxes();
    // Stretches the preview to the boxes' size and loads the result; true when it fits the
    // working limit (the dialog may close).
    bool resize();
    // OK: resizes when the picture is too large or the boxes were changed; true when the
    // dialog may close.
    bool ok();
    // A quarter turn of the preview; the boxes are suggested anew. Nothing for no picture.
    void rotate(bool clockwise);

private:
    int clampBox(int value) const;

    Bitmap32 m_preview;
    int m_limit = kWorkingLimit;
    int m_newWidth = 0;
    int m_newHeight = 0;
    bool m_sizeChanged = false;
};

// The zoom (percent, 5..100) at which the preview shows a picture of width × height in a
// view of viewWidth × viewHeight: `current` when it fits at 100 %.
int fitPreviewZoom(int width, int height, int viewWidth, int viewHeight, int current);

} // namespace ornell
