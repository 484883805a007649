#pragma once

#include "dialogs/ImageWarpBrush.h"
#include "dialogs/ImageWarpUndo.h"
#include "raster/Bitmap32.h"

#include <memory>
#include <vector>

namespace ornell {

// The engine of the image warp, a liquify tool. The picture is never resampled stroke by
// stroke: one displacement field covers the picture, every stamp adds its mesh into the
// field, and the stamp's square is drawn anew from the untouched source: pixel (x, y) shows
// the source pixel nearest to (x, y) + scale × field(x, y), transparent black outside it. The
// source is the picture as loaded with its outermost pixels made transparent, so what is
// pulled in from beyond the edge is transparent too.
//
// Each stroke can be undone: its record keeps the field and the picture of the tiles it
// reached as they were before it, so later strokes build on the strokes still kept. The
// records live in scratch files of the user's private temporary folder and are removed with
// the engine, or sooner by dropUndo().
//
// The working picture belongs to the caller and must outlive the engine. Mouse points are in
// picture coordinates; stamps are clipped to the picture. Changing calls answer the part of
// the picture they changed.
class ImageWarp {
public:
    static constexpr int kMinScale = -300;
    static constexpr int kMaxScale = 300;

    explicit ImageWarp(Bitmap32& picture);

    const WarpBrushSettings& brush() const { return m_settings; }
    void setBrush(const WarpBrushSettings& settings);

    // The field's scale in percent (kMinScale..kMaxScale): −100 reverses every displacement,
    // 200 doubles it, 0 shows the source. The displaced part is drawn anew.
    int scale() const { return m_scale; }
    Rect setScale(int percent);

    // A stroke: the press only starts it (and its undo record); every move stamps at the
    // mouse; repeatStamp() stamps again where the last stamp went (the held-still zooms and
    // twirls).
    void press(int x, int y);
    Rect moveTo(int x, int y);
    Rect repeatStamp();
    void release();
    bool drawing() const { return m_drawing; }

    // The last kept stroke undone: field and picture as they were before it.
    bool canUndo() const { return !m_undo.empty(); }
    Rect undo();
    // The field cleared and the picture as loaded; the strokes can no longer be undone.
    Rect reset();
    // Removes every undo record and its file.
    void dropUndo();
    std::vector<QString> undoFiles() const;

    WarpVector fieldAt(int x, int y) const {
        return m_field[static_cast<std::size_t>(y) * m_original.Width() + x];
    }
    // The union of every part drawn anew since the load.
    Rect dirty() const { return m_dirty; }

private:
    Rect stampAtCorner(int left, int top);
    // The field between its pixels (16.16 positions), bilinear, clamped to the picture.
    WarpVector interpolated(std::int64_t x, std::int64_t y) const;
    void render(const Rect& area);
    Rect displacedBounds() const;

    Bitmap32 m_original;
    Bitmap32 m_source;
    Bitmap32& m_picture;
    std::vector<WarpVector> m_field;
    std::vector<WarpVector> m_scratch;
    WarpBrushSettings m_settings;
    WarpMesh m_mesh;
    int m_scale = 100;
    bool m_drawing = false;
    Point m_last;
    WarpVector m_drag;
    Rect m_dirty;
    std::vector<std::unique_ptr<WarpUndoRecord>> m_undo;
    std::unique_ptr<WarpUndoRecord> m_stroke;
};

} // namespace ornell
