#include "collagewindows/ThumbnailMaker.h"

#include "raster/ImageIO.h"
#include "raster/JpegThumbnail.h"
#include "rasterqt/BitmapImage.h"
#include "rasterqt/PictureFormats.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

// Every format the program reads (phone HEIC and AVIF, WebP, TIFF... too); JPEG at a reduced
// size.
std::optional<Bitmap32> DecodeSmall(std::span<const std::uint8_t> data, const std::string& hint,
                                    int size, std::string* error) {
    if (FormatOfContent(data) != PictureFormat::JPEG) return DecodeAnyPicture(data, hint, error);
    if (auto small = DecodeJpegThumbnail(data, size, error)) return small;
    // Pictures the reduced decoder does not take (CMYK) come whole.
    return DecodeJPEG(data, error);
}

} // namespace

QImage MakeThumbnail(const std::string& fileName, int size, std::string* error) {
    const auto data = ReadFileBytes(fileName, kMaxPictureFileBytes);
    if (!data) {
        if (error) *error = "cannot read " + fileName;
        return {};
    }
    const auto picture = DecodeSmall(*data, FormatHintOf(fileName), size, error);
    if (!picture) return {};
    const double scale = std::min(static_cast<double>(size) / picture->Width(),
                                  static_cast<double>(size) / picture->Height());
    const int width = std::max(1, static_cast<int>(std::lround(picture->Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture->Height() * scale)));
    return ToPremultipliedImage(StretchSmooth(*picture, width, height));
}

} // namespace ornell
