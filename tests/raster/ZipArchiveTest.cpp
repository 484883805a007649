/*
 * Builds single-member zip archives in memory whose declared sizes, checksum and method can be
 * made to lie. Each is run through ExtractZipMember. Honest stored and deflated members must come
 * out at their declared size and CRC. Members that disagree with their headers, run past the
 * archive, use an unsupported method or claim more than deflate can produce must fail with a
 * matching reason and leave the output untouched. A huge declared size is run in a child process,
 * where its peak memory must stay small.
 */
#include "raster/ZipArchive.h"

#include "ChildCost.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace ornell {
namespace {

using test::CostInChild;

// Method codes from the zip format: 0 is stored, 8 is deflate, 12 is bzip2.
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kBzip2 = 12;

// One member as its directory entries describe it; the declared size and checksum may lie.
struct Member {
    std::uint16_t method = kDeflated;
    Bytes packed;
    std::uint64_t declaredSize = 0;
    std::uint32_t crc = 0;
    // 0xFFFFFFFF means no override, so Zip writes packed.size() as the compressed size.
    std::uint32_t declaredPacked = 0xFFFFFFFF; // the real packed size unless given
};

// Writes the low byte first, as zip headers require.
void PutLittleEndian(Bytes& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An archive of the one member "data.bin": local header, data, central directory, end record.
Bytes Zip(const Member& m) {
    const std::string name = "data.bin";
    const std::uint32_t packed = m.declaredPacked != 0xFFFFFFFF
                                     ? m.declaredPacked
                                     : static_cast<std::uint32_t>(m.packed.size());
    // The local header and the central directory entry share these fields in this order, so both
    // are written by one lambda.
    auto entry = [&](Bytes& out) {
        PutLittleEndian(out, 20, 2); // version needed
        PutLittleEndian(out, 0, 2);  // flags
        PutLittleEndian(out, m.method, 2);
        PutLittleEndian(out, 0, 2);    // time
        PutLittleEndian(out, 0x21, 2); // date: 1 January 1980
        PutLittleEndian(out, m.crc, 4);
        PutLittleEndian(out, packed, 4);
        PutLittleEndian(out, m.declaredSize, 4);
        PutLittleEndian(out, name.size(), 2);
        PutLittleEndian(out, 0, 2); // extra field
    };
    Bytes zip;
    PutLittleEndian(zip, 0x04034b50, 4);
    entry(zip);
    zip.insert(zip.end(), name.begin(), name.end());
    zip.insert(zip.end(), m.packed.begin(), m.packed.end());
    const std::size_t directory = zip.size();
    PutLittleEndian(zip, 0x02014b50, 4);
    PutLittleEndian(zip, 20, 2); // version made by
    entry(zip);
    // 14 zero bytes: comment length (2), disk number (2), internal (2) and external (4)
    // attributes, and the local header offset (4), which is 0 for the only member.
    zip.insert(zip.end(), 14, 0); // comment, disk, attributes, local header at 0
    zip.insert(zip.end(), name.begin(), name.end());
    const std::size_t end = zip.size();
    PutLittleEndian(zip, 0x06054b50, 4);
    // End record: this disk and the directory's start disk, both 0.
    PutLittleEndian(zip, 0, 2 + 2);
    // Entries on this disk, then entries in total, both 1.
    PutLittleEndian(zip, 1, 2);
    PutLittleEndian(zip, 1, 2);
    // The directory's size, then its offset, both measured in Zip itself.
    PutLittleEndian(zip, end - directory, 4);
    PutLittleEndian(zip, directory, 4);
    PutLittleEndian(zip, 0, 2);
    return zip;
}

// Raw deflate data, as zip members hold it.
Bytes Deflated(const Bytes& plain) {
    z_stream z{};
    // Window bits −15 ask zlib for raw deflate with no zlib header or trailer, as zip members hold
    // it.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound makes the buffer big enough for the single Z_FINISH call to finish the stream.
    Bytes packed(deflateBound(&z, static_cast<uLong>(plain.size())));
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);
    return packed;
}

std::uint32_t Crc(const Bytes& plain) {
    return static_cast<std::uint32_t>(crc32(0, plain.data(), static_cast<uInt>(plain.size())));
}

Member Honest(std::uint16_t method, const Bytes& plain) {
    // declaredPacked keeps its sentinel, so the real packed size is written.
    return {method, method == kStored ? plain : Deflated(plain), plain.size(), Crc(plain)};
}

Bytes Counting(std::size_t size) {
    Bytes plain(size);
    // Bytes cycle through 0 to 250, giving data that does not shrink the way a constant run does.
    for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i % 251);
    return plain;
}

TEST(ZipArchive, HonestMembersComeOutWhole) {
    const Bytes text = Counting(3000);
    // Zeros deflate as far as deflate goes: the bound on what a compressed byte can turn
    // into must let the most compressed real member through.
    const Bytes zeros(std::size_t{4} << 20, 0);
    for (const Member& m : {Honest(kStored, text), Honest(kDeflated, text),
                            Honest(kDeflated, zeros), Honest(kStored, {})}) {
        // out starts with one byte, so the size check shows extraction replaced it rather than
        // appending.
        Bytes out{1};
        std::string error;
        // Upper case against the stored "data.bin" checks that member names match without regard
        // to case.
        EXPECT_TRUE(ExtractZipMember(Zip(m), "DATA.BIN", out, &error)) << error;
        EXPECT_EQ(out.size(), m.declaredSize);
        EXPECT_EQ(Crc(out), m.crc);
    }
}

TEST(ZipArchive, MembersThatDoNotYieldWhatTheyDeclareAreRefused) {
    const Bytes plain = Counting(3000);
    Member bigger = Honest(kDeflated, plain);
    // The real data is 3000 bytes, so a declared 2000 is too small and 4000 too big.
    bigger.declaredSize = 2000; // the data inflates to more than declared
    Member smaller = Honest(kDeflated, plain);
    smaller.declaredSize = 4000;
    Member storedShort = Honest(kStored, plain);
    // A stored member must be exactly its data; 3001 against 3000 bytes is refused.
    storedShort.declaredSize = 3001;
    Member beyondArchive = Honest(kDeflated, plain);
    beyondArchive.declaredPacked = 1 << 20;
    Member bzip2 = Honest(kDeflated, plain);
    bzip2.method = kBzip2;
    Member bomb = Honest(kDeflated, Bytes(100, 0));
    // The declared size is 1033 times the packed size, just over deflate's known ceiling of about
    // 1032 to 1.
    bomb.declaredSize = bomb.packed.size() * 1033;
    struct Case {
        const char* what;
        Member member;
        const char* reason;
    };
    const Case cases[] = {
        {"inflates to more than it declares", bigger, "damaged member"},
        {"inflates to less than it declares", smaller, "damaged member"},
        {"stored with a size unlike its data", storedShort, "declares more"},
        {"compressed size beyond the archive", beyondArchive, ""},
        {"a method without a bound", bzip2, "unsupported compression method 12"},
        {"more than deflate can give", bomb, "declares more"},
    };
    for (const Case& c : cases) {
        Bytes out{7};
        std::string error;
        EXPECT_FALSE(ExtractZipMember(Zip(c.member), "data.bin", out, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Each refused member leaves out at its starting {7}.
        EXPECT_EQ(out, Bytes{7}) << c.what;
    }
}

TEST(ZipArchive, AHugeDeclaredSizeIsRefusedBeforeAnythingIsAllocated) {
    Member m = Honest(kDeflated, Counting(40));
    // 500 MiB claimed by a 40-byte member in an archive under 200 bytes.
    m.declaredSize = std::uint64_t{500} << 20;
    const Bytes zip = Zip(m);
    ASSERT_LT(zip.size(), 200u);
    const auto cost = CostInChild(
        [&] {
            Bytes out;
            return ExtractZipMember(zip, "data.bin", out);
        },
        10);
    EXPECT_TRUE(cost.finished);
    EXPECT_FALSE(cost.succeeded);
    // A peak under 16 MiB shows that no buffer of the declared 500 MiB was allocated before the
    // refusal.
    EXPECT_LT(cost.peakKiB, 16 * 1024);

    // One byte over kMaxZipMemberBytes is enough to be refused as too large.
    m.declaredSize = kMaxZipMemberBytes + 1;
    std::string error;
    Bytes out;
    EXPECT_FALSE(ExtractZipMember(Zip(m), "data.bin", out, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

} // namespace
} // namespace ornell
