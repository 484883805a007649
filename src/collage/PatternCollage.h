#pragma once

#include "collage/PatternFrameMask.h"
#include "collage/PatternPuzzle.h"

#include <span>
#include <string>
#include <vector>

namespace ornell {

// The picture of the pattern collage page: a background colour or tiled texture cut to the
// shape of a decorative frame, softened at its edges, and the pattern with its pictures
// drawn inside the frame. This is the engine of the page's tool: the
// tool adds the view, the pointer and the events; every operation here that changes the
// picture renders it again, and the tool then shows Collage().
class PatternCollage {
public:
    // Starts with the default pattern: a 400 x 400 canvas with three rectangles. Nothing is
    // drawn until a frame is set.
    PatternCollage();

    // The canvas is always a whole number of frame tiles: a request is rounded up to the
    // next size the frame allows (at least two tiles a side). A request whose rounded size
    // would exceed kMaxCollageSide is ignored and answers false. Throws when the frame has
    // no usable pieces.
    bool SetCanvasWidth(int width);
    bool SetCanvasHeight(int height);
    // The canvas exactly width x height with the frame inside it: the frame is made for the
    // size rounded up to whole tiles, and what lies beyond the size is cut out of the middle
    // of each side, so the corners stay whole. Holds through later frames until a side is set
    // on its own. False, and nothing changes, for a side below MinimumExactSide() or above
    // kMaxCollageSide.
    bool SetExactCanvasSize(int width, int height);
    // Two frame corners, and room for a pattern between the frame's margins.
    int MinimumExactSide() const;
    int CanvasWidth() const { return m_collage.Width(); }
    int CanvasHeight() const { return m_collage.Height(); }

    // New frame pieces (either may be null and stays as it was); the tile counts are
    // recomputed for the current canvas size (1024 x 768 before the first frame), and
    // the canvas follows. Throws when the pieces do not fit together (an empty piece
    // included), and then keeps the frame it had.
    void SetFrame(const Bitmap32* corner, const Bitmap32* edge);
    void SetBackColor(Color32 color);
    // Tiles a copy of the texture under the frame. Throws std::invalid_argument for an
    // empty texture.
    void SetTexture(const Bitmap32& texture);
    void SetRoundedCorner(bool rounded);
    void SetShadow(bool shadow);
    bool RoundedCorner() const { return m_pattern.RoundedCorner(); }
    bool Shadow() const { return m_pattern.Shadow(); }

    // Loads a pattern file (when it exists) or pattern file bytes; the shapes lose their
    // pictures, the canvas, frame and background stay. A file that cannot be read as a
    // pattern keeps the current pattern. Answers whether the pattern was replaced.
    bool LoadPattern(const std::string& fileName);
    bool LoadPattern(std::span<const std::uint8_t> data);

    // The pictures of the shapes, by file name.
    void AddImages(const std::vector<std::string>& fileNames);
    void ReloadImages(const std::vector<std::string>& fileNames);
    void SetSelectedImage(const std::string& fileName);
    void ReplaceImageFile(const std::string& oldName, const std::string& newName);
    void RemoveImageFile(const std::string& name);
    // Mirrors the selected shape's picture (its shown region stays).
    void FlipSelectedImage(bool horizontal);
    // Turns the selected shape's picture a quarter and crops it anew.
    void RotateSelectedImage(bool clockwise);
    void DeleteSelectedImage();
    void ClearImages();
    void SetSelectedRegion(const Rect& region);
    // Exchanges the pictures (and file names) of two different shapes; each shape that gets a
    // picture is cropped anew. Does not render.
    void SwapImages(int from, int to);

    // Background, frame, softening and pattern, into Collage().
    void Render();
    const Bitmap32& Collage() const { return m_collage; }

    PatternPuzzle& Pattern() { return m_pattern; }
    const PatternPuzzle& Pattern() const { return m_pattern; }
    const PatternFrameMask& FrameMask() const { return m_frameMask; }
    // Where the pattern lies in the collage (pattern output coordinates + this = collage
    // coordinates).
    Point PatternOffset() const;

private:
    bool SetCanvasSide(int size, void (PatternFrameMask::*setTiles)(int));
    void ApplyFrame(const Bitmap32* corner, const Bitmap32* edge);
    // The frame for an exact size, from the tiles that cover it.
    void MakeExactMask(int width, int height);
    // The frame mask and the pattern's place as the canvas has them.
    const Bitmap32& CanvasMask() const;
    Rect CanvasInnerRect() const;
    void RenderBackground();
    void CutToFrame();

    PatternFrameMask m_frameMask;
    PatternPuzzle m_pattern;
    Bitmap32 m_collage;
    // Set by SetExactCanvasSize; empty while the canvas is whole tiles.
    Bitmap32 m_exactMask;
    Bitmap32 m_texture;
    std::uint8_t m_backgroundMode = 0; // 0 colour, 1 texture
    Color32 m_backColor = 0xFFFFFFFF;
};

// The largest canvas side the pattern collage accepts.
inline constexpr int kMaxCollageSide = 5000;

} // namespace ornell
