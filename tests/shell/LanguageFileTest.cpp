/*
 * Tests the UTF-8 and UTF-16 conversions, the INI reader IniText, and the language file format. A
 * language file is a zlib stream whose plain bytes start with a 4-byte little-endian length N,
 * followed by N bytes of text. The text is UTF-16 when it starts with the byte-order mark FF FE
 * and UTF-8 otherwise. deflate and withLength build such files by hand so that length and payload
 * can disagree, and each damaged file must make decodeLanguageFile throw std::runtime_error. The
 * last test decodes in a child process to bound the memory a huge claimed length can cost.
 */
#include "shell/LanguageFile.h"
#include "shell/IniText.h"
#include "shell/Utf16.h"

#include "ChildCost.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <zlib.h>

namespace ornell {
namespace {

// A zlib stream of `plain`, as a language file would hold it.
Bytes deflate(const Bytes& plain) {
    // compressBound gives room for the worst case, and the buffer is then cut to the size
    // compress2 wrote. Level 9 is the strongest compression.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 9);
    packed.resize(size);
    return packed;
}

// N in little-endian order, then `rest`.
Bytes withLength(std::uint32_t n, const Bytes& rest) {
    Bytes plain(4 + rest.size());
    // Byte i takes bits 8i to 8i+7, so 6 becomes 06 00 00 00.
    for (int i = 0; i < 4; ++i) plain[i] = static_cast<std::uint8_t>(n >> (8 * i));
    std::copy(rest.begin(), rest.end(), plain.begin() + 4);
    return plain;
}

TEST(Utf16, RoundTripsEveryPlane) {
    const std::string text = "OK Größe 确定 \xF0\x9F\x93\xB7"; // the last is U+1F4F7
    const auto wide = utf8ToUtf16(text);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, u"OK Größe 确定 \U0001F4F7");
    // Thirteen code points give 14 units, because the camera is stored as two.
    EXPECT_EQ(wide->size(), 14u) << "the camera takes a surrogate pair";
    EXPECT_EQ(utf16ToUtf8(*wide), text);
}

TEST(Utf16, RejectsWhatIsNotUtf8AndReplacesLoneSurrogates) {
    // Each string is invalid UTF-8 in a different way. Each must give no value at all rather than
    // a partial result.
    for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"})
        EXPECT_FALSE(utf8ToUtf16(bad)) << bad;
    // A lone high surrogate becomes U+FFFD, written as three UTF-8 bytes, instead of failing the
    // conversion.
    EXPECT_EQ(utf16ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD"
                                                                           "b");
}

TEST(IniText, FindsKeysOfTheSectionWhateverTheirCase) {
    // The text has a BOM, CRLF line ends, a ; comment, blanks around key and value, a repeated key
    // and a line without =. Only the first Key in [LANGUAGE] is read, and section and key names
    // match in any case.
    const IniText ini(u"\uFEFF[Other]\r\nkey=other\r\n; key=comment\r\n[LANGUAGE]\r\n"
                      u"  Key  =  value with blanks  \r\nkey=second\r\nno equals sign\n"
                      u"empty=\n");
    EXPECT_EQ(ini.readString(u"language", u"KEY", u"*"), u"value with blanks");
    EXPECT_EQ(ini.readString(u"other", u"key", u"*"), u"other");
    // An empty value comes back empty, which is distinct from the default given for a missing key.
    EXPECT_EQ(ini.readString(u"language", u"empty", u"*"), u"");
    EXPECT_EQ(ini.readString(u"language", u"missing", u"*"), u"*");
    EXPECT_EQ(ini.readString(u"none", u"key", u"*"), u"*");
}

TEST(IniText, CutsLongValues) {
    const std::u16string longValue(3000, u'x');
    const IniText ini(u"[language]\nkey=" + longValue + u"\n");
    // Values are cut to 2047 units.
    EXPECT_EQ(ini.readString(u"language", u"key", u"*"), longValue.substr(0, 2047));

    // U+1F4F7 is the pair D83D DCF7: the cut keeps a pair whole or leaves it out.
    const std::u16string camera = u"\U0001F4F7";
    // 2046 x's plus the pair would need 2048 units, so the pair is dropped whole. With 2045 x's
    // the pair ends exactly at unit 2047 and is kept.
    const IniText split(u"[language]\nkey=" + std::u16string(2046, u'x') + camera + u"yz\n");
    EXPECT_EQ(split.readString(u"language", u"key", u"*"), std::u16string(2046, u'x'));
    const IniText whole(u"[language]\nkey=" + std::u16string(2045, u'x') + camera + u"yz\n");
    EXPECT_EQ(whole.readString(u"language", u"key", u"*"), std::u16string(2045, u'x') + camera);
}

TEST(LanguageFile, RoundTripsAndTakesExactlyNBytes) {
    const std::u16string text = u"[language]\r\nBTN_OK='确定';\r\n";
    EXPECT_EQ(decodeLanguageFile(encodeLanguageFile(text)), text);

    // Bytes after the N that the length names are not part of the text.
    Bytes body{0xFF, 0xFE, 'a', 0, 'b', 0, 'c', 0};
    // body is the BOM followed by "abc" in UTF-16. N = 6 covers the BOM and "ab", so c is ignored,
    // and N = 0 gives empty text.
    EXPECT_EQ(decodeLanguageFile(deflate(withLength(6, body))), u"ab");
    EXPECT_EQ(decodeLanguageFile(deflate(withLength(0, body))), u"");
    EXPECT_EQ(decodeLanguageFile(deflate(withLength(3, {'a', 'b', 'c'}))), u"abc")
        << "a text without the byte-order mark is UTF-8";
}

TEST(LanguageFile, DamagedFilesAreRefused) {
    const Bytes good = encodeLanguageFile(u"[language]\r\nBTN_OK=Gut\r\n");
    // Two damaged forms: the file cut to half its bytes, and the file with its second byte
    // inverted.
    const Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes flipped = good;
    flipped[1] ^= 0xFF;
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"not zlib", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"cut short", cut},
        {"damaged header", flipped},
        {"no length", deflate({1, 2})},
        {"N beyond the data", deflate(withLength(100, {0xFF, 0xFE, 'a', 0}))},
        {"N beyond any language file", deflate(withLength(0xFFFFFFF0u, {0xFF, 0xFE}))},
        {"N beyond what the file can inflate to", deflate(withLength(1u << 20, {0xFF, 0xFE}))},
        {"neither UTF-16 nor UTF-8", deflate(withLength(2, {0xC3, 0x28}))},
    };
    for (const auto& [name, file] : cases)
        EXPECT_THROW(decodeLanguageFile(file), std::runtime_error) << name;
}

TEST(LanguageFile, ALengthTheFileCannotHoldTakesNoMemory) {
    // kMaxLanguageTextBytes is an accepted length, yet under 100 bytes of zlib cannot inflate that
    // far. The decode must refuse the file by what it can hold, before allocating the claimed
    // size.
    const Bytes file = deflate(withLength(kMaxLanguageTextBytes, {0xFF, 0xFE, 'a', 0}));
    ASSERT_LT(file.size(), 100u);
    const auto cost = test::CostInChild(
        [&] {
            try {
                decodeLanguageFile(file);
            } catch (const std::runtime_error& error) {
                return std::string(error.what()).find("can hold") != std::string::npos;
            }
            return false;
        },
        10);
    // The child must finish, must see an error mentioning "can hold", and must peak below 4 MiB.
    EXPECT_TRUE(cost.finished);
    EXPECT_TRUE(cost.succeeded) << "refused for what the file can hold";
    EXPECT_LT(cost.peakKiB, 4 * 1024);
}

} // namespace
} // namespace ornell
