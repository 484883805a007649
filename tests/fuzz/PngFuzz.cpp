// The PNG reader. Mutations almost never keep a chunk's CRC right, and libpng refuses a
// critical chunk whose CRC is wrong, so each input is also decoded with every CRC mended:
// that lets the mutations reach what the chunks say.
#include "SoundPicture.h"
#include "common/ByteOrder.h"
#include "raster/ImageIO.h"

#include <algorithm>
#include <vector>
#include <zlib.h>

namespace {

constexpr std::size_t kSignatureBytes = 8;

// The chunks that lie wholly in the data get the CRC of their type and contents.
std::vector<std::uint8_t> WithCrcsMended(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> mended(data.begin(), data.end());
    std::size_t at = kSignatureBytes;
    while (mended.size() - at >= 12) {
        const std::uint64_t length = ornell::BigEndian32(&mended[at]);
        if (length > mended.size() - at - 12) break;
        const std::uint8_t* typeAndData = &mended[at + 4];
        const uLong crc = crc32(0, typeAndData, static_cast<uInt>(length + 4));
        std::uint8_t* stored = &mended[at + 8 + length];
        for (int i = 0; i < 4; ++i) stored[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return mended;
}

void Decode(std::span<const std::uint8_t> data) {
    std::string error;
    ornell::fuzz::RequireSoundPicture(ornell::DecodePNG(data, &error));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Decode(bytes);
    if (size < kSignatureBytes) return 0;
    const std::vector<std::uint8_t> mended = WithCrcsMended(bytes);
    if (!std::equal(mended.begin(), mended.end(), bytes.begin())) Decode(mended);
    return 0;
}
