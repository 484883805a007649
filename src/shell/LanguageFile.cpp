/*
 * Reads and writes language files. decodeLanguageFile calls fill twice: once for the four-byte
 * length, then for exactly that many bytes. This way a stream is never inflated past what it
 * declares and what the limits allow. encodeLanguageFile builds the same layout in reverse, always
 * as UTF-16LE with the mark, and deflates it in one call.
 */
#include "shell/LanguageFile.h"

#include "common/ByteOrder.h"
#include "common/Deflate.h"
#include "shell/Utf16.h"

#include <stdexcept>
#include <zlib.h>

namespace ornell {

namespace {

// Inflates `file` until `out` is full or the stream ends; answers how many bytes it wrote.
class BoundedInflater {
public:
    explicit BoundedInflater(std::span<const std::uint8_t> file) {
        if (inflateInit(&m_stream) != Z_OK) throw std::runtime_error("cannot start inflating");
        // next_in is not const in zlib, but inflate only reads the input.
        m_stream.next_in = const_cast<Bytef*>(file.data());
        m_stream.avail_in = static_cast<uInt>(file.size());
        // avail_in is a uInt, so the cast would cut a larger span. Comparing the two sizes catches
        // that.
        if (file.size() != m_stream.avail_in) throw std::runtime_error("language file too large");
    }
    // Ends the stream however decoding ends, including through an exception thrown by fill.
    ~BoundedInflater() { inflateEnd(&m_stream); }
    BoundedInflater(const BoundedInflater&) = delete;
    BoundedInflater& operator=(const BoundedInflater&) = delete;

    // The state stays in m_stream between calls, so each fill continues where the last one
    // stopped. Once the stream has ended it writes nothing and answers 0.
    std::size_t fill(std::span<std::uint8_t> out) {
        m_stream.next_out = out.data();
        m_stream.avail_out = static_cast<uInt>(out.size());
        while (m_stream.avail_out > 0 && !m_ended) {
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END) {
                m_ended = true;
            } else if (result == Z_BUF_ERROR && m_stream.avail_in == 0) {
                // A buffer error with all input used means the compressed data stopped before the
                // stream's end. A buffer error with input left over falls to the damaged case
                // below.
                throw std::runtime_error("the language file is cut short");
            } else if (result != Z_OK) {
                throw std::runtime_error(std::string("the language file is damaged (") +
                                         (m_stream.msg ? m_stream.msg : "zlib error") + ")");
            }
        }
        return out.size() - m_stream.avail_out;
    }

private:
    z_stream m_stream{};
    bool m_ended = false;
};

} // namespace

std::u16string decodeLanguageFile(std::span<const std::uint8_t> file) {
    BoundedInflater inflater(file);
    std::uint8_t prefix[4];
    if (inflater.fill(prefix) != sizeof prefix)
        throw std::runtime_error("the language file has no length");
    const std::uint32_t length = LittleEndian32(prefix);
    // kMaxLanguageTextBytes is 16u << 20, 16 MiB.
    if (length > kMaxLanguageTextBytes)
        throw std::runtime_error("the language file declares " + std::to_string(length) +
                                 " bytes, more than a language file holds");
    // The declared length must also fit the compressed size times kMaxDeflateRatio, so a small
    // file cannot ask for a large buffer.
    if (length > file.size() * kMaxDeflateRatio)
        throw std::runtime_error("the language file declares " + std::to_string(length) +
                                 " bytes, more than its " + std::to_string(file.size()) +
                                 " bytes can hold");
    Bytes data(length);
    const std::size_t got = inflater.fill(data);
    // Fewer bytes means the stream ended early. Bytes beyond the declared length are never
    // inflated.
    if (got != length)
        throw std::runtime_error("the language file declares " + std::to_string(length) +
                                 " bytes but holds " + std::to_string(got));

    if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        // An odd length drops its last byte: a length of 7 gives (7 - 2) / 2 = 2 units.
        std::u16string text((length - 2) / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(data[2 + 2 * i] | (data[3 + 2 * i] << 8));
        return text;
    }
    const std::string utf8(data.begin(), data.end());
    if (auto text = utf8ToUtf16(utf8)) return *text;
    throw std::runtime_error("the language text is neither UTF-16 nor UTF-8");
}

Bytes encodeLanguageFile(std::u16string_view text) {
    // The length counts the mark plus two bytes per unit. "AB" gives 2 + 2 * 2 = 6, so 10 bytes
    // are compressed together with the prefix.
    const std::uint32_t length = static_cast<std::uint32_t>(2 + 2 * text.size());
    Bytes plain{static_cast<std::uint8_t>(length),
                static_cast<std::uint8_t>(length >> 8),
                static_cast<std::uint8_t>(length >> 16),
                static_cast<std::uint8_t>(length >> 24),
                0xFF,
                0xFE};
    for (const char16_t c : text) {
        plain.push_back(static_cast<std::uint8_t>(c));
        plain.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    // compressBound gives the worst-case output size. compress2 overwrites size with the real
    // size, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the language text");
    packed.resize(size);
    return packed;
}

} // namespace ornell
