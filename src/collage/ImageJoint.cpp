#include "collage/ImageJoint.h"

#include "collage/PictureFiles.h"
#include "collage/ShapeGeometry.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <stdexcept>

namespace ornell {

void TImageJoint::ScaleToCommon(TJointImage& image) {
    if (Horizontal())
        image.ScaleToHeight(FCommonHeight);
    else
        image.ScaleToWidth(FCommonWidth);
}

void TImageJoint::ScaleToNatural(TJointImage& image) {
    if (Horizontal())
        image.ScaleToHeight(image.Source().Height());
    else
        image.ScaleToWidth(image.Source().Width());
}

void TImageJoint::CommonFromFirst() {
    FCommonWidth = FImages.front().Width();
    FCommonHeight = FImages.front().Height();
}

void TImageJoint::Append(const std::string& fileName) {
    TJointImage image(fileName);
    if (FImages.empty()) {
        FCommonWidth = image.Source().Width();
        FCommonHeight = image.Source().Height();
    }
    ScaleToCommon(image);
    FImages.push_back(std::move(image));
    FSelectedIndex = Count() - 1;
    PlaceAll();
}

void TImageJoint::AddImage(const std::string& fileName) {
    Append(fileName);
    Layout();
}

void TImageJoint::AddImages(const std::vector<std::string>& fileNames) {
    for (const std::string& name : fileNames) Append(name);
    Layout();
}

void TImageJoint::UseImage(const std::string& fileName) {
    if (!IsExistingFile(fileName)) return;
    if (FImages.empty()) {
        AddImage(fileName);
        return;
    }
    if (FSelectedIndex < 0 || FSelectedIndex >= Count()) return;
    if (FImages[static_cast<std::size_t>(FSelectedIndex)].FileName() != fileName)
        Append(fileName);
    else
        FImages[static_cast<std::size_t>(FSelectedIndex)].ReloadFile(fileName);
    TJointImage& selected = FImages[static_cast<std::size_t>(FSelectedIndex)];
    if (Count() == 1) {
        ScaleToNatural(selected);
        CommonFromFirst();
    } else {
        ScaleToCommon(selected);
    }
    PlaceAll();
    Layout();
}

void TImageJoint::ReplaceImageFile(const std::string& oldName, const std::string& newName) {
    if (oldName == newName || !IsExistingFile(newName)) return;
    for (TJointImage& image : FImages) {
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

void TImageJoint::RemoveImageFile(const std::string& name) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (FImages[static_cast<std::size_t>(i)].FileName() != name) continue;
        FImages.erase(FImages.begin() + i);
        if (i <= FSelectedIndex) --FSelectedIndex;
    }
    SingleRule();
    PlaceAll();
    Layout();
}

void TImageJoint::DeleteSelected() {
    if (FSelectedIndex < 0 || FSelectedIndex >= Count()) return;
    FImages.erase(FImages.begin() + FSelectedIndex);
    --FSelectedIndex;
    SingleRule();
    PlaceAll();
    Layout();
}

void TImageJoint::ClearAll() {
    if (FImages.empty()) return;
    FSelectedIndex = -1;
    FImages.clear();
    Layout();
}

void TImageJoint::RotateSelected(bool clockwise) {
    if (FSelectedIndex < 0 || FSelectedIndex >= Count()) return;
    TJointImage& turned = FImages[static_cast<std::size_t>(FSelectedIndex)];
    if (clockwise)
        turned.TurnClockwise();
    else
        turned.TurnAnticlockwise();
    ScaleAll(turned.Source().Height(), turned.Source().Width());
}

void TImageJoint::SwapImages(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
    std::swap(FImages[static_cast<std::size_t>(from)], FImages[static_cast<std::size_t>(to)]);
    PlaceAll();
    Layout();
    FSelectedIndex = to;
}

void TImageJoint::Select(int index) {
    if (index >= 0 && index < Count()) FSelectedIndex = index;
}

void TImageJoint::SetArrangement(TJointArrangement arrangement) {
    if (arrangement == FArrangement) return;
    FArrangement = arrangement;
    if (FImages.empty()) return;
    for (TJointImage& image : FImages) ScaleToCommon(image);
    PlaceAll();
    Layout();
}

void TImageJoint::SetBorderWidth(int width) {
    width = std::clamp(width, 0, 100);
    if (width == FBorderWidth) return;
    FBorderWidth = width;
    if (FImages.empty()) return;
    PlaceAll();
    Layout();
}

void TImageJoint::SetBorderColor(TColor32 color) {
    if (color == FBorderColor) return;
    FBorderColor = color;
    if (!FImages.empty()) Draw();
}

float TImageJoint::CanvasRatio() const {
    return static_cast<float>(CanvasHeight()) / static_cast<float>(CanvasWidth());
}

void TImageJoint::ScaleAll(int height, int width) {
    for (TJointImage& image : FImages) {
        if (Horizontal())
            image.ScaleToHeight(height);
        else
            image.ScaleToWidth(width);
    }
    PlaceAll();
    CommonFromFirst();
    Layout();
}

void TImageJoint::SetCanvasWidth(int width) {
    if (FImages.empty() || width == CanvasWidth()) return;
    const int bw2 = 2 * FBorderWidth;
    ScaleAll(RoundToInt(static_cast<double>(width) * CanvasRatio()) - bw2, width - bw2);
}

void TImageJoint::SetCanvasHeight(int height) {
    if (FImages.empty() || height == CanvasHeight()) return;
    const int bw2 = 2 * FBorderWidth;
    ScaleAll(height - bw2, RoundToInt(height / static_cast<double>(CanvasRatio())) - bw2);
}

int TImageJoint::ImageAt(TPoint point) const {
    for (int i = 0; i < Count(); ++i)
        if (InsideRect(FImages[static_cast<std::size_t>(i)].Rect(), point)) return i;
    return -1;
}

void TImageJoint::SingleRule() {
    if (Count() != 1) return;
    TJointImage& only = FImages.front();
    only.ScaleToWidth(only.Source().Width());
    CommonFromFirst();
    FSelectedIndex = 0;
}

void TImageJoint::PlaceAll() {
    const int bw = FBorderWidth;
    int x = bw, y = bw;
    for (TJointImage& image : FImages) {
        image.SetRect({x, y, x + image.Width(), y + image.Height()});
        if (Horizontal())
            x += image.Width() + bw;
        else
            y += image.Height() + bw;
    }
}

void TImageJoint::Layout() {
    if (FImages.empty()) {
        FJoined.SetSize(0, 0);
        return;
    }
    const std::int64_t bw = FBorderWidth, n = Count();
    std::int64_t w = 0, h = 0;
    if (Horizontal()) {
        w = (n + 1) * bw;
        for (const TJointImage& image : FImages) w += image.Width();
        h = 2 * bw + FCommonHeight;
    } else {
        w = 2 * bw + FCommonWidth;
        h = (n + 1) * bw;
        for (const TJointImage& image : FImages) h += image.Height();
    }
    if (w > kMaxJointSide || h > kMaxJointSide || w * h > kMaxBitmapPixels)
        throw std::length_error("the joined picture would be " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels, more than the joint allows (" +
                                std::to_string(kMaxJointSide) + " a side)");
    FJoined.SetSize(static_cast<int>(w), static_cast<int>(h));
    FJoined.DrawMode = TDrawMode::dmBlend;
    Draw();
}

void TImageJoint::Draw() {
    FJoined.Clear(FBorderColor);
    for (const TJointImage& image : FImages) {
        FJoined.FillRect(image.Rect(), 0);
        FJoined.Draw(image.Rect().Left, image.Rect().Top, image.Scaled());
    }
}

} // namespace ornell
