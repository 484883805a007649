#pragma once

#include "raster/Bitmap32.h"

#include <string>

namespace ornell {

struct JointSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const JointSize&, const JointSize&) = default;
};

// One picture of the image joint: the picture as loaded and its copy at the size it takes
// in the joined picture, with the place it lies there.
class JointImage {
public:
    // Throws std::runtime_error for a missing, unsupported or unreadable file.
    explicit JointImage(const std::string& fileName);
    // Throws std::invalid_argument without a picture (or with an empty one).
    explicit JointImage(const Bitmap32* image);

    // The picture stretched (bilinear) to the width w, the height following the aspect;
    // ignored for w <= 0. Throws std::length_error when a side would exceed
    // kMaxJointSide.
    void ScaleToWidth(int w);
    // Likewise to the height h.
    void ScaleToHeight(int h);
    // The size ScaleToWidth(w) and ScaleToHeight(h) give (w, h > 0), without scaling.
    JointSize SizeAtWidth(int w) const;
    JointSize SizeAtHeight(int h) const;
    // Takes the picture of another supported, existing file; otherwise nothing changes.
    void ReloadFile(const std::string& fileName);
    // Quarter turns of the picture (the scaled copy follows at the next scaling).
    void TurnClockwise();
    void TurnAnticlockwise();

    const std::string& FileName() const { return m_fileName; }
    const Bitmap32& Source() const { return m_source; }
    // Drawn by blending, so that transparent parts of a picture stay transparent.
    const Bitmap32& Scaled() const { return m_scaled; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    JointSize Size() const { return {m_width, m_height}; }
    // Source height / source width.
    float Aspect() const { return m_aspect; }
    // Where the scaled picture lies in the joined picture (right and bottom exclusive).
    const Rect& Area() const { return m_rect; }
    void SetArea(const Rect& rect) { m_rect = rect; }

private:
    // The picture and its aspect.
    void TakeSource(Bitmap32 source);
    // Also the scaled copy (the picture itself) and its place at the origin.
    void SetSource(Bitmap32 source);
    void Rescale(int w, int h);

    std::string m_fileName;
    Bitmap32 m_source;
    Bitmap32 m_scaled;
    int m_width = 0;
    int m_height = 0;
    float m_aspect = 1;
    Rect m_rect;
};

// The largest side of a picture in the joint and of the joined picture. The joined picture
// also holds at most kMaxBitmapPixels pixels.
inline constexpr int kMaxJointSide = 32767;

} // namespace ornell
