#include "collagewindows/ThumbnailMaker.h"

#include "raster/ImageIO.h"
#include "raster/JpegThumbnail.h"
#include "rasterqt/BitmapImage.h"

#include <algorithm>
#include <cmath>

namespace ornell {

namespace {

std::optional<Bitmap32> DecodeSmall(std::span<const std::uint8_t> data, int size,
                                    std::string* error) {
    const PictureFormat format = FormatOfContent(data);
    if (format != PictureFormat::JPEG) return DecodePicture(data, format, error);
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
    const auto picture = DecodeSmall(*data, size, error);
    if (!picture) return {};
    const double scale = std::min(static_cast<double>(size) / picture->Width(),
                                  static_cast<double>(size) / picture->Height());
    const int width = std::max(1, static_cast<int>(std::lround(picture->Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture->Height() * scale)));
    return ToPremultipliedImage(StretchSmooth(*picture, width, height));
}

} // namespace ornell
