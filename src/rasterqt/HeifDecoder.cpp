/*
 * Decodes the primary picture of a HEIF file with libheif into a Bitmap32. Decode reads the data
 * in place, takes the primary image handle and checks its size. It then decodes to interleaved
 * 8-bit RGB or RGBA, checks the plane's layout and size, and FromInterleaved packs the bytes into
 * Color32 pixels. Each libheif object is held by a unique_ptr with its release function, so every
 * early return frees what was made. DecodeHEIF reports the reason on failure.
 */
#include "rasterqt/HeifDecoder.h"

#include "raster/ImageIO.h"

#include <cctype>
#include <libheif/heif.h>
#include <memory>

namespace ornell {

namespace {

using Context = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using Handle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;
using Image = std::unique_ptr<const heif_image, decltype(&heif_image_release)>;

// Trailing whitespace is stripped from libheif's message before it becomes the reason.
bool Failed(const heif_error& result, std::string& reason) {
    if (result.code == heif_error_Ok) return false;
    reason = result.message;
    while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back())))
        reason.pop_back();
    return true;
}

// Packs the bytes as alpha<<24 | red<<16 | green<<8 | blue, starting each row at its own stride so
// that padded rows are read correctly. An RGB pixel with bytes 10, 20, 30 becomes 0xFF0A141E.
Bitmap32 FromInterleaved(const std::uint8_t* plane, int stride, int width, int height, bool alpha) {
    Bitmap32 bitmap(width, height);
    const int step = alpha ? 4 : 3;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = plane + static_cast<std::ptrdiff_t>(y) * stride;
        Color32* out = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x, in += step)
            out[x] = Color32{alpha ? in[3] : std::uint8_t{0xFF}} << 24 | Color32{in[0]} << 16 |
                     Color32{in[1]} << 8 | in[2];
    }
    return bitmap;
}

std::optional<Bitmap32> Decode(std::span<const std::uint8_t> data, std::string& reason) {
    // The context reads `data` without copying it, so the span must stay valid while the context
    // lives. It does, because the context is freed before Decode returns.
    const Context context(heif_context_alloc(), heif_context_free);
    if (Failed(heif_context_read_from_memory_without_copy(context.get(), data.data(), data.size(),
                                                          nullptr),
               reason))
        return std::nullopt;
    heif_image_handle* primary = nullptr;
    if (Failed(heif_context_get_primary_image_handle(context.get(), &primary), reason))
        return std::nullopt;
    // The handle is wrapped only after the call succeeds, since a failed call leaves nothing to
    // release.
    const Handle handle(primary, heif_image_handle_release);
    if (!detail::CheckPictureSize(heif_image_handle_get_width(primary),
                                  heif_image_handle_get_height(primary), reason))
        return std::nullopt;

    // The requested chroma follows this flag. FromInterleaved must receive the same flag so that
    // it steps 4 or 3 bytes per pixel.
    const bool alpha = heif_image_handle_has_alpha_channel(primary) != 0;
    heif_image* decoded = nullptr;
    if (Failed(heif_decode_image(primary, &decoded, heif_colorspace_RGB,
                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                 nullptr),
               reason))
        return std::nullopt;
    const Image image(decoded, heif_image_release);
    int stride = 0;
    const std::uint8_t* plane =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    // Only 8 bits per channel is accepted, because FromInterleaved reads exactly one byte per
    // channel.
    if (!plane || heif_image_get_bits_per_pixel_range(decoded, heif_channel_interleaved) != 8) {
        reason = "the decoded picture has an unexpected layout";
        return std::nullopt;
    }
    // The decoded plane's own size is checked, since that size, not the handle's, sets the
    // bitmap's dimensions.
    if (!detail::CheckPictureSize(width, height, reason)) return std::nullopt;
    return FromInterleaved(plane, stride, width, height, alpha);
}

} // namespace

std::optional<Bitmap32> DecodeHEIF(std::span<const std::uint8_t> data, std::string* error) {
    std::string reason;
    auto picture = Decode(data, reason);
    if (!picture) detail::ReportDecodeError("HEIF", reason, error);
    return picture;
}

} // namespace ornell
