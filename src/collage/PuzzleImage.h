#pragma once

#include "raster/Bitmap32.h"

#include <array>
#include <string>

namespace ornell {

// What a free-collage picture tells its owner: draw the canvas again.
class PuzzleImageOwner {
public:
    virtual void Render() = 0;

protected:
    ~PuzzleImageOwner() = default;
};

struct PointF32 {
    float x = 0;
    float y = 0;
};

// One picture lying on the free-collage canvas: the picture from its file, optionally in a
// border (plain, or instant-photo style with a wider bottom margin), mapped into four
// corner points so that it can be moved, turned and scaled about its centre, and drawn with
// an opacity and an optional drop shadow.
//
// The corners always form a rectangle of the framed picture's proportions: P0 top-left, P1
// top-right, P2 bottom-right, P3 bottom-left in canvas coordinates.
class PuzzleImage {
public:
    // Reads the picture; throws std::runtime_error for a missing, unsupported or unreadable
    // file. The border width is held in 2 .. 100; the style starts standard (1) and the
    // picture lies unturned with its top-left at (0, 0). `owner` may be null.
    PuzzleImage(PuzzleImageOwner* owner, bool shadow, bool borderEnabled, int borderWidth,
                Color32 borderColor, const std::string& fileName);

    // Corner k follows the point; the picture turns and scales about its centre keeping its
    // shape. A point on the centre is ignored (it would leave no size). With `notify` the
    // owner draws again.
    void SetCorner(int k, Point point, bool notify);
    // m_transformed and m_cornerMask from m_framed and the corners.
    void Transform();
    void MoveBy(int dx, int dy);
    // Absolute rotation in degrees, held in -180 .. 180; the owner draws again.
    void SetRotation(int degrees);
    void SetOpacity(int opacity);
    // The border settings. Switching the border or the style keeps the centre and the
    // rotation; a new width or colour maps the new framed picture into the current corners.
    // Only SetBorderStyle tells the owner; the owner changes the others for all pictures and
    // draws once.
    void SetBorderEnabled(bool enabled);
    void SetBorderStyle(int style);
    void SetBorderWidth(int width);
    void SetBorderColor(Color32 color);
    void SetShadowEnabled(bool enabled) { m_shadowEnabled = enabled; }
    // Mirror the picture; the corners stay; the owner draws again.
    void FlipHorizontal();
    void FlipVertical();
    // Another file in the same place and rotation; throws as the constructor and then
    // changes nothing.
    void ReplaceFile(const std::string& fileName, bool notify);

    // Inside the quadrilateral of the corners.
    bool HitTest(Point point) const;
    // A corner of the rectangle lies in the quadrilateral, or a corner of the quadrilateral
    // in the rectangle (right and bottom excluded).
    bool IntersectsRect(const Rect& rect) const;
    // Shadow (when enabled) and the picture at its opacity.
    void DrawOnto(Bitmap32& canvas);

    const std::string& FileName() const { return m_fileName; }
    const Bitmap32& Source() const { return m_source; }
    const Bitmap32& Framed() const { return m_framed; }
    const Bitmap32& Transformed() const { return m_transformed; }
    const Bitmap32& CornerMask() const { return m_cornerMask; }
    const std::array<Point, 4>& Corners() const { return m_corners; }
    const std::array<std::array<Point, 2>, 4>& ShadowLines() const { return m_shadowLines; }
    Point Offset() const { return m_offset; }
    PointF32 Center() const { return m_center; }
    float Radius() const { return m_radius; }
    int Rotation() const { return m_rotation; }
    int Opacity() const { return m_opacity; }
    int BorderWidth() const { return m_borderWidth; }
    int BorderStyle() const { return m_borderStyle; }
    Color32 BorderColor() const { return m_borderColor; }
    bool BorderEnabled() const { return m_borderEnabled; }
    bool ShadowEnabled() const { return m_shadowEnabled; }
    float Aspect() const { return m_aspect; }
    bool Selected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }

private:
    void SetSource(Bitmap32 source, const std::string& fileName);
    void BuildFramed();
    void ResetCorners();
    void ComputeShadowLines();
    void BuildCornerMask();
    // Rebuilds the framed picture with new border settings, keeping the centre and the
    // rotation.
    void Reframe();
    // Turns the picture to `degrees` about its centre without telling the owner.
    void ApplyRotation(int degrees);
    void Notify() const;

    PuzzleImageOwner* m_tool;
    std::string m_fileName;
    Bitmap32 m_source;
    Bitmap32 m_framed;
    Bitmap32 m_transformed;
    Bitmap32 m_cornerMask;
    Bitmap32 m_backup;
    int m_opacity = 255;
    int m_borderWidth;
    int m_fixedInnerWidth;
    Color32 m_borderColor;
    int m_borderStyle = 1;
    float m_aspect = 1;
    bool m_selected = false;
    bool m_borderEnabled;
    bool m_shadowEnabled;
    std::array<Point, 4> m_corners{};
    std::array<std::array<Point, 2>, 4> m_shadowLines{};
    float m_refAngle = 0;
    PointF32 m_center;
    Point m_offset;
    float m_angle01 = 0;
    float m_angle12 = 0;
    float m_radius = 0;
    int m_rotation = 0;
};

} // namespace ornell
