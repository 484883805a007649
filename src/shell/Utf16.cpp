/*
 * Converts text between UTF-16 and UTF-8 by hand. utf16ToUtf8 joins surrogate pairs into code
 * points and encodes each one with appendUtf8, and it replaces lone halves. utf8ToUtf16 decodes
 * each lead byte and its continuation bytes and refuses the whole text at the first malformed
 * sequence. It then splits code points above U+FFFF back into surrogate pairs.
 */
#include "shell/Utf16.h"

#include <cstdint>

namespace ornell {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point no greater than 0x10FFFF, and its size picks the byte count. For example,
// U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Only a lower bound: each UTF-16 unit gives one to three bytes, and a surrogate pair gives
    // four.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Worked: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i then skips
            // the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            // A high half at the end or not followed by a low half, or a low half on its own,
            // becomes U+FFFD instead of failing the conversion.
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t c = 0;
        // The smallest value each sequence length may encode; a smaller decoded value means an
        // overlong form.
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // All `extra` continuation bytes must lie before the end. For example, a lone 0xC3 as the
        // last byte leaves size - i = 1, which is not more than 1, so the text is refused.
        if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        if (c >= 0x10000) {
            // Worked: U+1F600 minus 0x10000 is 0xF600, which gives D800 + 0x3D = D83D and DC00 +
            // 0x200 = DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    return out;
}

} // namespace ornell
