/*
 * Writes a fixed set of camera-style EXIF, IPTC and XMP values into an existing picture file
 * through Exiv2. It also reads single values back by key, so tests can check which ones survived.
 */
#include "CameraTags.h"

#include "raster/ImageIO.h"

#include <cstdint>

namespace ornell::test {

void TagLikeACamera(const std::string& path) {
    const auto image = Exiv2::ImageFactory::open(path);
    // Reading first keeps the tags the file already had, since writeMetadata writes back the whole
    // contents of the three containers.
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = "Quorvel";
    exif["Exif.Image.Model"] = "QV-7";
    exif["Exif.Photo.DateTimeOriginal"] = "2024:05:17 14:03:22";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    Exiv2::URationalValue latitude;
    latitude.read("48/1 51/1 2964/100");
    exif["Exif.GPSInfo.GPSLatitude"] = latitude;
    // The casts choose the typed assignments, so these tags are stored as unsigned 16-bit and
    // 32-bit values rather than as whatever a plain int would give.
    exif["Exif.Image.Orientation"] = static_cast<std::uint16_t>(6);
    exif["Exif.Photo.PixelXDimension"] = static_cast<std::uint32_t>(80);
    const Bytes thumbnail = EncodeJPEG(Bitmap32(8, 8, 0xFF336699));
    Exiv2::ExifThumb(exif).setJpegThumbnail(thumbnail.data(), static_cast<long>(thumbnail.size()));
    image->iptcData()["Iptc.Application2.Keywords"] = "harbour";
    image->xmpData()["Xmp.xmp.Label"] = "Blue";
    image->xmpData()["Xmp.tiff.Orientation"] = "6";
    image->writeMetadata();
}

std::string Tag(const Exiv2::Image& image, const std::string& key) {
    // rfind at position 0 is a prefix test, and any key not starting with Exif. or Iptc. is looked
    // up as XMP.
    if (key.rfind("Exif.", 0) == 0) {
        const auto it = image.exifData().findKey(Exiv2::ExifKey(key));
        return it == image.exifData().end() ? "" : it->toString();
    }
    if (key.rfind("Iptc.", 0) == 0) {
        const auto it = image.iptcData().findKey(Exiv2::IptcKey(key));
        return it == image.iptcData().end() ? "" : it->toString();
    }
    const auto it = image.xmpData().findKey(Exiv2::XmpKey(key));
    return it == image.xmpData().end() ? "" : it->toString();
}

} // namespace ornell::test
