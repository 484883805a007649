#pragma once

#include "collage/JointImage.h"

#include <string>
#include <vector>

namespace ornell {

enum class JointArrangement : std::uint8_t { Horizontal = 0, Vertical = 1 };

// The joined picture of the image joint page: pictures side by side, all scaled to one
// common height (horizontal), or stacked, all scaled to one common width (vertical), with a
// border of one colour and width around and between them. This is the engine of the page's
// tool: the tool adds the view, the pointer and the events; every
// operation here that changes the joined picture lays it out again, and the tool then shows
// Joined().
//
// Size limit: no picture in the joint and no side of the joined picture may exceed
// kMaxJointSide pixels, and the joined picture holds at most kMaxBitmapPixels pixels. An
// operation that would go beyond throws std::length_error; pictures added before it stay,
// and the joined picture is laid out again at the next change that fits.
class ImageJoint {
public:
    // Appends the picture of a file (throws when it cannot be read), scaled to the common
    // size (the first picture sets it), selects it and lays out.
    void AddImage(const std::string& fileName);
    // The same for several files, laying out once; the last becomes selected.
    void AddImages(const std::vector<std::string>& fileNames);
    // A picture chosen again from the image list: added, or reloaded when it is the
    // selected picture's own file.
    void UseImage(const std::string& fileName);
    void ReplaceImageFile(const std::string& oldName, const std::string& newName);
    void RemoveImageFile(const std::string& name);
    void DeleteSelected();
    void ClearAll();
    // Turns the selected picture a quarter; all pictures take its new natural height
    // (horizontal) or width (vertical).
    void RotateSelected(bool clockwise);
    // The two pictures exchange places; the target becomes selected.
    void SwapImages(int from, int to);
    void Select(int index);

    // Both throw, changing nothing, when the joined picture would exceed the limit.
    void SetArrangement(JointArrangement arrangement);
    // Held in 0 .. 100.
    void SetBorderWidth(int width);
    void SetBorderColor(Color32 color);
    // Scales every picture so that the joined picture becomes about this wide or high;
    // throws, changing nothing, when it would exceed the limit.
    void SetCanvasWidth(int width);
    void SetCanvasHeight(int height);

    // The picture under a point of the joined picture, or -1.
    int ImageAt(Point point) const;

    int CanvasWidth() const { return m_joined.Width(); }
    int CanvasHeight() const { return m_joined.Height(); }
    int Count() const { return static_cast<int>(m_images.size()); }
    const JointImage& Image(int index) const { return m_images[static_cast<std::size_t>(index)]; }
    int SelectedIndex() const { return m_selectedIndex; }
    JointArrangement Arrangement() const { return m_arrangement; }
    int BorderWidth() const { return m_borderWidth; }
    Color32 BorderColor() const { return m_borderColor; }
    int CommonWidth() const { return m_commonWidth; }
    int CommonHeight() const { return m_commonHeight; }
    const Bitmap32& Joined() const { return m_joined; }

private:
    bool Horizontal() const { return m_arrangement == JointArrangement::Horizontal; }
    // Appends a picture when the joined picture can hold it; throws, changing nothing,
    // when it cannot.
    void Append(const std::string& fileName);
    // A picture to the height (horizontal) or the width (vertical); a size <= 0 is ignored.
    void ScaleAlong(JointImage& image, int height, int width) const;
    // The size ScaleAlong would give, without scaling.
    JointSize SizeAlong(const JointImage& image, int height, int width) const;
    // A picture to the common height (horizontal) or width (vertical).
    void ScaleToCommon(JointImage& image);
    // A picture to its own size along the arrangement.
    void ScaleToNatural(JointImage& image);
    void CommonFromFirst();
    std::vector<JointSize> Sizes() const;
    // The sizes every picture would take at this height (horizontal) or width (vertical).
    std::vector<JointSize> SizesAlong(int height, int width) const;
    // The joined picture's size for pictures of these sizes in order at this common size;
    // throws std::length_error beyond the limit.
    JointSize JoinedSize(const std::vector<JointSize>& sizes, JointSize common) const;
    // Canvas height / width as a 32-bit float.
    float CanvasRatio() const;
    // Every picture to the height (horizontal) or the width (vertical), then laid out.
    // Throws, changing nothing, when the joined picture would exceed the limit.
    void ScaleAll(int height, int width);
    // With exactly one picture left: its natural size, the common size, selected.
    void SingleRule();
    void PlaceAll();
    void Layout();
    void Draw();

    std::vector<JointImage> m_images;
    Bitmap32 m_joined;
    JointArrangement m_arrangement = JointArrangement::Vertical;
    Color32 m_borderColor = 0xFFFFFFFF;
    int m_borderWidth = 10;
    int m_commonWidth = 0;
    int m_commonHeight = 0;
    int m_selectedIndex = -1;
};

} // namespace ornell
