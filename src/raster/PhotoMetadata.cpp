#include "raster/PhotoMetadata.h"

#include "common/Log.h"

#include <exiv2/exiv2.hpp>
#include <mutex>
#include <stdexcept>

namespace ornell {

namespace {

void LogExiv2Message(int, const char* message) {
    LogLine(std::string("exiv2: ") + message);
}

// The XMP toolkit is not safe to use from several threads at once (pictures of a batch are
// written in parallel): libexiv2 takes this lock around its use of the shared parts.
void LockXmpToolkit(void* mutex, bool lock) {
    if (lock)
        static_cast<std::recursive_mutex*>(mutex)->lock();
    else
        static_cast<std::recursive_mutex*>(mutex)->unlock();
}

// The XMP toolkit is set up once, before threads use it; libexiv2's own messages go to our
// log, and only its errors (warnings about odd makers' notes are common and harmless).
void InitialiseExiv2() {
    static std::once_flag once;
    static std::recursive_mutex xmpToolkit;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize(LockXmpToolkit, &xmpToolkit);
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::error);
        Exiv2::LogMsg::setHandler(LogExiv2Message);
        // HEIF and AVIF photographs keep their EXIF in ISO media boxes.
        Exiv2::enableBMFF(true);
    });
}

// Changes a value only where the source has it; values are given as text, which libexiv2
// parses into the type the tag already has.
template <typename Key, typename Data>
void SetIfPresent(Data& data, const char* key, const std::string& value) {
    const auto it = data.findKey(Key(key));
    if (it != data.end()) it->setValue(value);
}

// The metadata made true of the new picture (see CopyPhotoMetadata).
void DescribeNewPicture(const Exiv2::Image& target, Exiv2::ExifData& exif, Exiv2::XmpData& xmp) {
    using Exiv2::ExifKey, Exiv2::XmpKey;
    Exiv2::ExifThumb(exif).erase();
    SetIfPresent<ExifKey>(exif, "Exif.Image.Orientation", "1");
    SetIfPresent<XmpKey>(xmp, "Xmp.tiff.Orientation", "1");
    const std::string width = std::to_string(target.pixelWidth());
    const std::string height = std::to_string(target.pixelHeight());
    SetIfPresent<ExifKey>(exif, "Exif.Photo.PixelXDimension", width);
    SetIfPresent<ExifKey>(exif, "Exif.Photo.PixelYDimension", height);
    SetIfPresent<XmpKey>(xmp, "Xmp.exif.PixelXDimension", width);
    SetIfPresent<XmpKey>(xmp, "Xmp.exif.PixelYDimension", height);
}

Bytes ContentOf(Exiv2::BasicIo& io) {
    if (io.open() != 0) throw std::runtime_error("the written picture cannot be read back");
    Bytes bytes(io.size());
    const long read = bytes.empty() ? 0 : io.read(bytes.data(), static_cast<long>(bytes.size()));
    io.close();
    if (read != static_cast<long>(bytes.size()))
        throw std::runtime_error("the written picture cannot be read back");
    return bytes;
}

} // namespace

void CopyPhotoMetadata(const std::string& source, Bytes& jpeg) {
    InitialiseExiv2();
    try {
        const auto from = Exiv2::ImageFactory::open(source);
        from->readMetadata();
        Exiv2::ExifData exif = from->exifData();
        Exiv2::XmpData xmp = from->xmpData();
        const Exiv2::IptcData& iptc = from->iptcData();
        if (exif.empty() && xmp.empty() && iptc.empty()) return;

        const auto to = Exiv2::ImageFactory::open(jpeg.data(), static_cast<long>(jpeg.size()));
        to->readMetadata();
        DescribeNewPicture(*to, exif, xmp);
        to->setExifData(exif);
        to->setIptcData(iptc);
        to->setXmpData(xmp);
        to->writeMetadata();
        jpeg = ContentOf(to->io());
    } catch (const Exiv2::AnyError& e) {
        if (e.code() == Exiv2::kerFileContainsUnknownImageType) return;
        throw std::runtime_error("metadata of " + source + ": " + e.what());
    }
}

} // namespace ornell
