#pragma once

#include "common/Files.h"
#include "raster/Bitmap32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ornell {

// Pictures through Qt's image plugins (TIFF, GIF, WebP, ICO and the rest Qt reads), for the
// formats our own codecs do not cover. Works without a QGuiApplication: the plugins come
// from Qt's own plugin folder.

// The first picture of the data, turned upright where the format records an orientation.
// `formatHint` (an extension without the dot, or "") is tried first; the content decides
// otherwise. Sizes above kMaxBitmapPixels are refused before decoding. Like every decoder,
// nothing with the reason for damaged data (see ImageIO.h).
std::optional<Bitmap32> DecodeWithQt(std::span<const std::uint8_t> data,
                                     const std::string& formatHint, std::string* error = nullptr);

// The picture encoded as `format` ("tiff", "webp"); `quality` 1..100 where the format has
// one, or -1 for the plugin's default. An opaque picture is stored without alpha. Throws
// std::runtime_error when the plugin fails.
Bytes EncodeWithQt(const Bitmap32& picture, const char* format, int quality = -1);

} // namespace ornell
