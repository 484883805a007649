/*
 * Builds HEIC and AVIF files in memory from a Bitmap32 with libheif and libavif, so the
 * picture-format tests can give phone formats to the readers without files from elsewhere. Each
 * function sets up an encoder, gives it the bitmap's pixels and asks it to write. The output is
 * copied into Bytes before the library objects are released. Encoder errors are recorded as test
 * failures through EXPECT_EQ, and the function still returns whatever bytes were produced.
 */
#include "PhoneFormats.h"

#include <avif/avif.h>
#include <gtest/gtest.h>
#include <libheif/heif.h>

namespace ornell::test {

namespace {

// libheif writer callback. target is the Bytes passed to heif_context_write, and each block
// libheif hands over is appended at its end, so several calls build the file in order.
heif_error WriteToBytes(heif_context*, const void* data, size_t size, void* target) {
    auto* bytes = static_cast<Bytes*>(target);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

// The HEVC encoder (x265, behind libheif) keeps one block it never frees; LeakSanitizer
// would fail every sanitized test that makes a HEIC picture for it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libx265.so\n";
}

Bytes EncodeHeic(const Bitmap32& picture) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only return from a void function.
    EXPECT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code,
              heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 90);
    heif_image* image = nullptr;
    heif_image_create(picture.Width(), picture.Height(), heif_colorspace_RGB,
                      heif_chroma_interleaved_RGB, &image);
    // One interleaved 8-bit plane holds three bytes per pixel, R, G and B, so the bitmap's alpha
    // is never copied.
    heif_image_add_plane(image, heif_channel_interleaved, picture.Width(), picture.Height(), 8);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 c = picture.Pixel(x, y);
            // Rows are addressed through libheif's stride, which may be more than width × 3.
            std::uint8_t* out = plane + y * stride + x * 3;
            out[0] = RedComponent(c), out[1] = GreenComponent(c), out[2] = BlueComponent(c);
        }
    EXPECT_EQ(heif_context_encode_image(context, image, encoder, nullptr, nullptr).code,
              heif_error_Ok);
    Bytes bytes;
    heif_writer writer{1, WriteToBytes};
    heif_context_write(context, &writer, &bytes);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

Bytes EncodeAvif(const Bitmap32& picture, AvifTransform transform) {
    avifImage* image =
        avifImageCreate(static_cast<std::uint32_t>(picture.Width()),
                        static_cast<std::uint32_t>(picture.Height()), 8, AVIF_PIXEL_FORMAT_YUV444);
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    // The RGB view points straight at the bitmap's pixels. BGRA with rowBytes of width × 4 matches
    // rows of packed 0xAARRGGBB words in little-endian memory.
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    rgb.pixels = reinterpret_cast<std::uint8_t*>(const_cast<Color32*>(picture.Bits()));
    rgb.rowBytes = static_cast<std::uint32_t>(picture.Width()) * 4;
    EXPECT_EQ(avifImageRGBToYUV(image, &rgb), AVIF_RESULT_OK);
    // irot is written only for a nonzero turn and imir only for mode 0 or 1, so the default
    // AvifTransform adds neither.
    if (transform.quarterTurns) {
        image->transformFlags |= AVIF_TRANSFORM_IROT;
        image->irot.angle = static_cast<std::uint8_t>(transform.quarterTurns);
    }
    if (transform.mirror >= 0) {
        image->transformFlags |= AVIF_TRANSFORM_IMIR;
        image->imir.mode = static_cast<std::uint8_t>(transform.mirror);
    }
    avifEncoder* encoder = avifEncoderCreate();
    encoder->speed = AVIF_SPEED_FASTEST;
    // A min and max quantizer of 8 fix the quality near the fine end of libavif's 0..63 scale,
    // which keeps colours close for the comparisons.
    encoder->minQuantizer = encoder->maxQuantizer = 8;
    avifRWData output = AVIF_DATA_EMPTY;
    EXPECT_EQ(avifEncoderWrite(encoder, image, &output), AVIF_RESULT_OK);
    Bytes bytes(output.data, output.data + output.size);
    avifRWDataFree(&output);
    avifEncoderDestroy(encoder);
    avifImageDestroy(image);
    return bytes;
}

} // namespace ornell::test
