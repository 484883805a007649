// The EXIF block on its own: the decoder hands it over as the APP1 payload ("Exif\0\0" and
// a TIFF structure), which mutations reach far more easily without a JPEG around it.
#include "FuzzCheck.h"
#include "raster/ExifOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = ornell::ExifOrientationOf({data, size});
    ornell::fuzz::Require(orientation >= 1 && orientation <= 8, "orientation outside 1..8");
    return 0;
}
