// The sniffer and the decoder it picks, as LoadPicture uses them.
#include "SoundPicture.h"
#include "raster/ImageIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    const std::span<const std::uint8_t> bytes(data, size);
    // The format is sniffed from the bytes alone, and that choice alone picks the decoder.
    const PictureFormat format = FormatOfContent(bytes);
    std::string error;
    const std::optional<Bitmap32> picture = DecodePicture(bytes, format, &error);
    // Content the sniffer cannot name must never yield a picture. Whatever does decode then faces
    // the size and pixel-count checks.
    fuzz::Require(format != PictureFormat::Unknown || !picture,
                  "a picture decoded from content of no known format");
    fuzz::RequireSoundPicture(picture);
    return 0;
}
