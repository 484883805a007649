/*
 * Gives a chosen file name the extension of the chosen type, and writes a page picture either as
 * PNG or as JPEG flattened over white.
 */
#include "collagewindows/CollageSaving.h"

#include "common/Text.h"
#include "raster/ImageIO.h"

namespace ornell {

std::string CollageSaveName(const std::string& chosen, CollageFileType type) {
    const std::string extension = type == CollageFileType::PNG ? ".png" : ".jpg";
    // When there is no '/', npos + 1 wraps to 0. A dot before nameStart belongs to a folder name,
    // so "a.b/pic" gets the extension appended.
    const std::size_t nameStart = chosen.find_last_of('/') + 1;
    const std::size_t dot = chosen.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return chosen + extension;
    if (AsciiLower(chosen.substr(dot)) == extension) return chosen;
    return chosen.substr(0, dot) + extension;
}

bool SaveCollagePicture(const std::string& path, const Bitmap32& picture, CollageFileType type) {
    if (picture.Empty()) return false;
    if (type == CollageFileType::PNG) {
        SavePNG(path, picture);
        return true;
    }
    // JPEG has no alpha, so the picture is blended at full master alpha over an opaque white
    // bitmap of the same size.
    Bitmap32 onWhite(picture.Width(), picture.Height(), 0xFFFFFFFF);
    Bitmap32 over = picture;
    over.drawMode = DrawMode::Blend;
    over.masterAlpha = 255;
    onWhite.Draw(0, 0, over);
    SaveJPEG(path, onWhite);
    return true;
}

} // namespace ornell
