/*
 * Decodes each input as BMP and requires any picture returned to be sound.
 */
#include "SoundPicture.h"
#include "raster/ImageIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    ornell::fuzz::RequireSoundPicture(ornell::DecodeBMP({data, size}, &error));
    return 0;
}
