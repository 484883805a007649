// The JPEG reader with its EXIF orientation: seeds carry APP1 blocks, so that turned
// pictures and the EXIF walk are reached through the decoder.
#include "SoundPicture.h"
#include "raster/ImageIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    ornell::fuzz::RequireSoundPicture(ornell::DecodeJPEG({data, size}, &error));
    return 0;
}
