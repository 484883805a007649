#pragma once

#include "raster/Bitmap32.h"

#include <string>
#include <vector>

namespace ornell {

// A collage page that makes a picture from the image list's files. The collage window
// hands the list's changes to every such page and its commands to the active one.
class PicturePage {
public:
    // "Add Images": the files, in the list's order.
    virtual void addImages(const std::vector<std::string>& fileNames) = 0;
    // A double-click on a thumbnail.
    virtual void useImage(const std::string& fileName) = 0;
    virtual void removeImageFile(const std::string& fileName) = 0;
    virtual void replaceImageFile(const std::string& oldName, const std::string& newName) = 0;
    virtual void clearImages() = 0;
    // What "Save As..." writes: the picture as last shown.
    virtual const Bitmap32& picture() const = 0;
    virtual void setZoom(double zoom) = 0;
    virtual double zoom() const = 0;

protected:
    ~PicturePage() = default;
};

} // namespace ornell
