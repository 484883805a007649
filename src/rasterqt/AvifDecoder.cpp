/*
 * Decodes the first picture of an AVIF file with libavif into a Bitmap32 and turns it upright.
 * DecodeAVIF runs the file-local Decode. Decode sets up the decoder, checks the parsed size before
 * any frame is decoded, and converts YUV straight into the bitmap's own pixel buffer. ShownUpright
 * then applies the file's rotation and mirroring. Any failure leaves a reason string, which
 * DecodeAVIF passes to detail::ReportDecodeError.
 */
#include "rasterqt/AvifDecoder.h"

#include "raster/ExifOrientation.h"
#include "raster/ImageIO.h"

#include <avif/avif.h>
#include <memory>

namespace ornell {

namespace {

using Decoder = std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)>;

// Returns false on success. On failure it returns true and sets the reason to the result's name,
// followed by the decoder's diagnostic text in parentheses when that text is not empty.
bool Failed(avifResult result, const avifDecoder& decoder, std::string& reason) {
    if (result == AVIF_RESULT_OK) return false;
    reason = avifResultToString(result);
    if (decoder.diag.error[0] != '\0') reason += std::string(" (") + decoder.diag.error + ")";
    return true;
}

// The file's rotation, then its mirroring (the order HEIF applies them in), expressed as the
// EXIF orientations that do the same.
Bitmap32 ShownUpright(Bitmap32 picture, const avifImage& image) {
    if (image.transformFlags & AVIF_TRANSFORM_IROT) {
        // irot turns anticlockwise in quarter turns.
        static constexpr int kOrientationOfQuarterTurns[4] = {1, 8, 3, 6};
        // The angle is masked with & 3, so any stored value indexes one of the four table entries.
        picture = ApplyExifOrientation(std::move(picture),
                                       kOrientationOfQuarterTurns[image.irot.angle & 3]);
    }
    if (image.transformFlags & AVIF_TRANSFORM_IMIR)
        picture = ApplyExifOrientation(std::move(picture), image.imir.mode == 0 ? 4 : 2);
    return picture;
}

std::optional<Bitmap32> Decode(std::span<const std::uint8_t> data, std::string& reason) {
    const Decoder decoder(avifDecoderCreate(), avifDecoderDestroy);
    if (!decoder) {
        reason = "out of memory";
        return std::nullopt;
    }
    // libavif is given the same pixel limit the bitmaps use. The parsed size is checked again
    // below before the first frame is decoded.
    decoder->imageSizeLimit = static_cast<std::uint32_t>(kMaxBitmapPixels);
    // The || chain stops at the first failure, so the reason holds only that step's message.
    // Parsing must come first because decoder->image has its dimensions only after
    // avifDecoderParse.
    if (Failed(avifDecoderSetIOMemory(decoder.get(), data.data(), data.size()), *decoder, reason) ||
        Failed(avifDecoderParse(decoder.get()), *decoder, reason) ||
        !detail::CheckPictureSize(decoder->image->width, decoder->image->height, reason) ||
        Failed(avifDecoderNextImage(decoder.get()), *decoder, reason))
        return std::nullopt;

    const avifImage& image = *decoder->image;
    Bitmap32 picture(static_cast<int>(image.width), static_cast<int>(image.height));
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, &image);
    rgb.format = AVIF_RGB_FORMAT_BGRA; // the Color32 layout
    rgb.depth = 8;
    // The conversion writes directly into the bitmap, whose rows are packed with no padding.
    // rowBytes is width × 4, so a picture 100 pixels wide has 400 bytes per row.
    rgb.pixels = reinterpret_cast<std::uint8_t*>(picture.Bits());
    rgb.rowBytes = image.width * sizeof(Color32);
    if (Failed(avifImageYUVToRGB(&image, &rgb), *decoder, reason)) return std::nullopt;
    return ShownUpright(std::move(picture), image);
}

} // namespace

std::optional<Bitmap32> DecodeAVIF(std::span<const std::uint8_t> data, std::string* error) {
    std::string reason;
    auto picture = Decode(data, reason);
    if (!picture) detail::ReportDecodeError("AVIF", reason, error);
    return picture;
}

} // namespace ornell
