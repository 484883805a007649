#pragma once

#include "raster/Bitmap32.h"

#include <array>
#include <string>

namespace ornell {

// What a free-collage picture tells its owner: draw the canvas again.
class TPuzzleImageOwner {
public:
    virtual void Render() = 0;

protected:
    ~TPuzzleImageOwner() = default;
};

struct TPointF32 {
    float X = 0;
    float Y = 0;
};

// One picture lying on the free-collage canvas: the picture from its file, optionally in a
// border (plain, or instant-photo style with a wider bottom margin), mapped into four
// corner points so that it can be moved, turned and scaled about its centre, and drawn with
// an opacity and an optional drop shadow.
//
// The corners always form a rectangle of the framed picture's proportions: P0 top-left, P1
// top-right, P2 bottom-right, P3 bottom-left in canvas coordinates.
class TPuzzleImage {
public:
    // Reads the picture; throws std::runtime_error for a missing, unsupported or unreadable
    // file. The border width is held in 2 .. 100; the style starts standard (1) and the
    // picture lies unturned with its top-left at (0, 0). `owner` may be null.
    TPuzzleImage(TPuzzleImageOwner* owner, bool shadow, bool borderEnabled, int borderWidth,
                 TColor32 borderColor, const std::string& fileName);

    // Corner k follows the point; the picture turns and scales about its centre keeping its
    // shape. A point on the centre is ignored (it would leave no size). With `notify` the
    // owner draws again.
    void SetCorner(int k, TPoint point, bool notify);
    // FTransformed and FCornerMask from FFramed and the corners.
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
    void SetBorderColor(TColor32 color);
    void SetShadowEnabled(bool enabled) { FShadowEnabled = enabled; }
    // Mirror the picture; the corners stay; the owner draws again.
    void FlipHorizontal();
    void FlipVertical();
    // Another file in the same place and rotation; throws as the constructor and then
    // changes nothing.
    void ReplaceFile(const std::string& fileName, bool notify);

    // Inside the quadrilateral of the corners.
    bool HitTest(TPoint point) const;
    // A corner of the rectangle lies in the quadrilateral, or a corner of the quadrilateral
    // in the rectangle (right and bottom excluded).
    bool IntersectsRect(const TRect& rect) const;
    // Shadow (when enabled) and the picture at its opacity.
    void DrawOnto(TBitmap32& canvas);

    const std::string& FileName() const { return FFileName; }
    const TBitmap32& Source() const { return FSource; }
    const TBitmap32& Framed() const { return FFramed; }
    const TBitmap32& Transformed() const { return FTransformed; }
    const TBitmap32& CornerMask() const { return FCornerMask; }
    const std::array<TPoint, 4>& Corners() const { return FCorners; }
    const std::array<std::array<TPoint, 2>, 4>& ShadowLines() const { return FShadowLines; }
    TPoint Offset() const { return FOffset; }
    TPointF32 Center() const { return FCenter; }
    float Radius() const { return FRadius; }
    int Rotation() const { return FRotation; }
    int Opacity() const { return FOpacity; }
    int BorderWidth() const { return FBorderWidth; }
    int BorderStyle() const { return FBorderStyle; }
    TColor32 BorderColor() const { return FBorderColor; }
    bool BorderEnabled() const { return FBorderEnabled; }
    bool ShadowEnabled() const { return FShadowEnabled; }
    float Aspect() const { return FAspect; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected) { FSelected = selected; }

private:
    void SetSource(TBitmap32 source, const std::string& fileName);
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

    TPuzzleImageOwner* FTool;
    std::string FFileName;
    TBitmap32 FSource;
    TBitmap32 FFramed;
    TBitmap32 FTransformed;
    TBitmap32 FCornerMask;
    TBitmap32 FBackup;
    int FOpacity = 255;
    int FBorderWidth;
    int FFixedInnerWidth;
    TColor32 FBorderColor;
    int FBorderStyle = 1;
    float FAspect = 1;
    bool FSelected = false;
    bool FBorderEnabled;
    bool FShadowEnabled;
    std::array<TPoint, 4> FCorners{};
    std::array<std::array<TPoint, 2>, 4> FShadowLines{};
    float FRefAngle = 0;
    TPointF32 FCenter;
    TPoint FOffset;
    float FAngle01 = 0;
    float FAngle12 = 0;
    float FRadius = 0;
    int FRotation = 0;
};

} // namespace ornell
