/*
 * Keeps a row or column of scaled pictures and the joined bitmap drawn from them. Changes follow
 * one path: pictures are scaled, PlaceAll gives them their areas, then Layout sizes m_joined
 * through JoinedSize and Draw paints the border colour and the pictures. JoinedSize is also called
 * on prospective sizes before anything changes, so an operation over the limit throws while
 * pictures and settings stay as they were. m_commonWidth and m_commonHeight hold the size along
 * the arrangement that new pictures take; the first picture sets them.
 */
#include "collage/ImageJoint.h"

#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <stdexcept>

namespace ornell {

void ImageJoint::ScaleAlong(JointImage& image, int height, int width) const {
    if (Horizontal())
        image.ScaleToHeight(height);
    else
        image.ScaleToWidth(width);
}

JointSize ImageJoint::SizeAlong(const JointImage& image, int height, int width) const {
    // A height or width <= 0 gives the picture's current size.
    if (Horizontal()) return height > 0 ? image.SizeAtHeight(height) : image.Size();
    return width > 0 ? image.SizeAtWidth(width) : image.Size();
}

void ImageJoint::ScaleToCommon(JointImage& image) {
    ScaleAlong(image, m_commonHeight, m_commonWidth);
}

void ImageJoint::ScaleToNatural(JointImage& image) {
    ScaleAlong(image, image.Source().Height(), image.Source().Width());
}

void ImageJoint::CommonFromFirst() {
    m_commonWidth = m_images.front().Width();
    m_commonHeight = m_images.front().Height();
}

std::vector<JointSize> ImageJoint::Sizes() const {
    std::vector<JointSize> sizes;
    for (const JointImage& image : m_images) sizes.push_back(image.Size());
    return sizes;
}

std::vector<JointSize> ImageJoint::SizesAlong(int height, int width) const {
    std::vector<JointSize> sizes;
    for (const JointImage& image : m_images) sizes.push_back(SizeAlong(image, height, width));
    return sizes;
}

void ImageJoint::Append(const std::string& fileName) {
    JointImage image(fileName);
    // The first picture sets the common size from its own file; later ones take the existing
    // common size.
    const JointSize common = m_images.empty()
                                 ? JointSize{image.Source().Width(), image.Source().Height()}
                                 : JointSize{m_commonWidth, m_commonHeight};
    std::vector<JointSize> sizes = Sizes();
    sizes.push_back(SizeAlong(image, common.height, common.width));
    // The joined size is checked with the new picture included before anything is scaled or
    // stored, so a throw here leaves the joint unchanged.
    JoinedSize(sizes, common);
    ScaleAlong(image, common.height, common.width);
    m_commonWidth = common.width;
    m_commonHeight = common.height;
    m_images.push_back(std::move(image));
    m_selectedIndex = Count() - 1;
    PlaceAll();
}

void ImageJoint::AddImage(const std::string& fileName) {
    Append(fileName);
    Layout();
}

void ImageJoint::AddImages(const std::vector<std::string>& fileNames) {
    try {
        // Append lays nothing out itself; Layout runs once after the loop.
        for (const std::string& name : fileNames) Append(name);
    } catch (...) {
        // The pictures added before the failing one stay, and are shown.
        Layout();
        throw;
    }
    Layout();
}

void ImageJoint::UseImage(const std::string& fileName) {
    if (!IsExistingFile(fileName)) return;
    if (m_images.empty()) {
        AddImage(fileName);
        return;
    }
    if (m_selectedIndex < 0 || m_selectedIndex >= Count()) return;
    // When the selected picture shows another file, the new one is appended and becomes selected,
    // so the reference below points at it.
    if (m_images[static_cast<std::size_t>(m_selectedIndex)].FileName() != fileName)
        Append(fileName);
    else
        m_images[static_cast<std::size_t>(m_selectedIndex)].ReloadFile(fileName);
    JointImage& selected = m_images[static_cast<std::size_t>(m_selectedIndex)];
    // Only a reload of the sole picture gets here with one picture: it takes its natural size and
    // the common size follows it.
    if (Count() == 1) {
        ScaleToNatural(selected);
        CommonFromFirst();
    } else {
        ScaleToCommon(selected);
    }
    PlaceAll();
    Layout();
}

void ImageJoint::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    if (oldName == newName || !IsExistingFile(newName)) return;
    for (JointImage& image : m_images) {
        if (image.FileName() != oldName) continue;
        image.ReloadFile(newName);
        if (Count() == 1)
            image.ScaleToWidth(image.Source().Width());
        else
            ScaleToCommon(image);
    }
    if (Count() == 1) CommonFromFirst();
    PlaceAll();
    Layout();
}

void ImageJoint::RemoveImageFile(const std::string& name) {
    // Walking backwards, an erase shifts only pictures already visited. Each removal at or before
    // the selection moves it one back, so removing the selected picture selects the one before it,
    // or -1.
    for (int i = Count() - 1; i >= 0; --i) {
        if (m_images[static_cast<std::size_t>(i)].FileName() != name) continue;
        m_images.erase(m_images.begin() + i);
        if (i <= m_selectedIndex) --m_selectedIndex;
    }
    SingleRule();
    PlaceAll();
    Layout();
}

void ImageJoint::DeleteSelected() {
    if (m_selectedIndex < 0 || m_selectedIndex >= Count()) return;
    m_images.erase(m_images.begin() + m_selectedIndex);
    // The picture before the deleted one becomes selected, or -1 when the first was deleted, until
    // SingleRule selects a lone remaining picture.
    --m_selectedIndex;
    SingleRule();
    PlaceAll();
    Layout();
}

void ImageJoint::ClearAll() {
    if (m_images.empty()) return;
    m_selectedIndex = -1;
    m_images.clear();
    Layout();
}

void ImageJoint::RotateSelected(bool clockwise) {
    if (m_selectedIndex < 0 || m_selectedIndex >= Count()) return;
    JointImage& turned = m_images[static_cast<std::size_t>(m_selectedIndex)];
    if (clockwise)
        turned.TurnClockwise();
    else
        turned.TurnAnticlockwise();
    ScaleAll(turned.Source().Height(), turned.Source().Width());
}

void ImageJoint::SwapImages(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
    std::swap(m_images[static_cast<std::size_t>(from)], m_images[static_cast<std::size_t>(to)]);
    PlaceAll();
    Layout();
    m_selectedIndex = to;
}

void ImageJoint::Select(int index) {
    if (index >= 0 && index < Count()) m_selectedIndex = index;
}

void ImageJoint::SetArrangement(JointArrangement arrangement) {
    if (arrangement == m_arrangement) return;
    const JointArrangement old = m_arrangement;
    m_arrangement = arrangement;
    if (m_images.empty()) return;
    try {
        // Checked with the sizes at the new arrangement before any picture is rescaled; on a throw
        // the old arrangement comes back.
        JoinedSize(SizesAlong(m_commonHeight, m_commonWidth), {m_commonWidth, m_commonHeight});
    } catch (...) {
        m_arrangement = old;
        throw;
    }
    for (JointImage& image : m_images) ScaleToCommon(image);
    PlaceAll();
    Layout();
}

void ImageJoint::SetBorderWidth(int width) {
    width = std::clamp(width, 0, 100);
    if (width == m_borderWidth) return;
    const int old = m_borderWidth;
    m_borderWidth = width;
    if (m_images.empty()) return;
    try {
        // Only the border changes, so the current sizes are enough for the check.
        JoinedSize(Sizes(), {m_commonWidth, m_commonHeight});
    } catch (...) {
        m_borderWidth = old;
        throw;
    }
    PlaceAll();
    Layout();
}

void ImageJoint::SetBorderColor(Color32 color) {
    if (color == m_borderColor) return;
    m_borderColor = color;
    if (!m_images.empty()) Draw();
}

float ImageJoint::CanvasRatio() const {
    return static_cast<float>(CanvasHeight()) / static_cast<float>(CanvasWidth());
}

void ImageJoint::ScaleAll(int height, int width) {
    const std::vector<JointSize> sizes = SizesAlong(height, width);
    // The first picture's new size serves as the common size for the check, before any picture is
    // scaled.
    JoinedSize(sizes, sizes.front());
    for (JointImage& image : m_images) ScaleAlong(image, height, width);
    PlaceAll();
    CommonFromFirst();
    Layout();
}

void ImageJoint::SetCanvasWidth(int width) {
    if (m_images.empty() || width == CanvasWidth()) return;
    const int bw2 = 2 * m_borderWidth;
    // The height keeps the canvas ratio and the borders come off both sides: canvas 400 x 300
    // (ratio 0.75), width 800 and border 10 give height 580 and width 780.
    ScaleAll(RoundToInt(static_cast<double>(width) * CanvasRatio()) - bw2, width - bw2);
}

void ImageJoint::SetCanvasHeight(int height) {
    if (m_images.empty() || height == CanvasHeight()) return;
    const int bw2 = 2 * m_borderWidth;
    ScaleAll(height - bw2, RoundToInt(height / static_cast<double>(CanvasRatio())) - bw2);
}

int ImageJoint::ImageAt(Point point) const {
    for (int i = 0; i < Count(); ++i)
        if (InsideRect(m_images[static_cast<std::size_t>(i)].Area(), point)) return i;
    return -1;
}

void ImageJoint::SingleRule() {
    if (Count() != 1) return;
    JointImage& only = m_images.front();
    only.ScaleToWidth(only.Source().Width());
    CommonFromFirst();
    m_selectedIndex = 0;
}

void ImageJoint::PlaceAll() {
    const int bw = m_borderWidth;
    int x = bw, y = bw;
    for (JointImage& image : m_images) {
        // Horizontal with border 10: widths 100 and 50 give x 10 .. 110 and 120 .. 170, a border
        // before, between and after, as JoinedSize counts (n + 1) borders.
        image.SetArea({x, y, x + image.Width(), y + image.Height()});
        if (Horizontal())
            x += image.Width() + bw;
        else
            y += image.Height() + bw;
    }
}

JointSize ImageJoint::JoinedSize(const std::vector<JointSize>& sizes, JointSize common) const {
    // Computed in 64 bits so the sums and the product w * h cannot overflow before the limit test.
    const std::int64_t bw = m_borderWidth, n = static_cast<std::int64_t>(sizes.size());
    std::int64_t w = 0, h = 0;
    if (Horizontal()) {
        w = (n + 1) * bw;
        for (const JointSize& size : sizes) w += size.width;
        // Across the arrangement there are just two borders around the common size.
        h = 2 * bw + common.height;
    } else {
        w = 2 * bw + common.width;
        h = (n + 1) * bw;
        for (const JointSize& size : sizes) h += size.height;
    }
    if (w > kMaxJointSide || h > kMaxJointSide || w * h > kMaxBitmapPixels)
        throw std::length_error("the joined picture would be " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels, more than the joint allows (" +
                                std::to_string(kMaxJointSide) + " a side)");
    return {static_cast<int>(w), static_cast<int>(h)};
}

void ImageJoint::Layout() {
    if (m_images.empty()) {
        m_joined.SetSize(0, 0);
        return;
    }
    const JointSize size = JoinedSize(Sizes(), {m_commonWidth, m_commonHeight});
    m_joined.SetSize(size.width, size.height);
    m_joined.drawMode = DrawMode::Blend;
    Draw();
}

void ImageJoint::Draw() {
    m_joined.Clear(m_borderColor);
    for (const JointImage& image : m_images) {
        // Each area is filled with 0 before its picture is blended in, so the picture lies over
        // that and not over the border colour.
        m_joined.FillRect(image.Area(), 0);
        m_joined.Draw(image.Area().left, image.Area().top, image.Scaled());
    }
}

} // namespace ornell
