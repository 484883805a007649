/*
 * Checks resources looked up by name and type with case ignored, the member list of the embedded
 * test archive, and extraction of a member into a byte stream. Lookup must treat either path
 * separator and any letter case as equal. Failed lookups or extractions must leave the stream
 * untouched. The raw archive, cut short or with any one byte damaged, must never yield a partial
 * member.
 */
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <gtest/gtest.h>

namespace ornell {
namespace {

std::string Text(const Bytes& b) {
    return {b.begin(), b.end()};
}

TEST(Resources, FoundByNameAndTypeWithoutRegardToCase) {
    EXPECT_TRUE(FindResource("TEST_ARCHIVE", "bin"));
    EXPECT_TRUE(FindResource("test_archive", "BIN"));
    EXPECT_FALSE(FindResource("TEST_ARCHIVE", "png"));
    EXPECT_FALSE(FindResource("NO_SUCH", "bin"));
    EXPECT_FALSE(LoadPNGResource("NO_SUCH"));
}

TEST(Resources, ArchiveStartsWithItsFolder) {
    const auto archive = FindResource("TEST_ARCHIVE", "bin");
    ASSERT_TRUE(archive);
    EXPECT_EQ(ListZipMembers(*archive),
              (std::vector<std::string>{"Test/", "Test/First.txt", "Test/Second.txt"}));
}

TEST(Resources, ExtractsAMemberWhateverTheSeparator) {
    // The stream starts longer than the first member, so leftover bytes would show if extraction
    // did not replace the whole content.
    Bytes stream{'o', 'l', 'd', '-', 'c', 'o', 'n', 't', 'e', 'n', 't', 's', '!'};
    EXPECT_TRUE(ExtractResourceFile("TEST_ARCHIVE", "bin", "Test\\First.txt", stream));
    EXPECT_EQ(Text(stream), "first member\n") << "the stream holds only the member";
    // Lower-case names and a forward slash must find the same archive and member.
    EXPECT_TRUE(ExtractResourceFile("test_archive", "bin", "test/SECOND.txt", stream));
    EXPECT_EQ(Text(stream), "second member, a little longer\n");
}

TEST(Resources, FailuresLeaveTheStreamAsItWas) {
    const Bytes before{1, 2, 3};
    Bytes stream = before;
    EXPECT_FALSE(ExtractResourceFile("NO_SUCH", "bin", "Test\\First.txt", stream));
    EXPECT_FALSE(ExtractResourceFile("TEST_ARCHIVE", "bin", "Test\\Missing.txt", stream));
    // The archive exists only as type "bin", so asking for "jpg" fails at lookup.
    EXPECT_FALSE(ExtractResourceFile("TEST_ARCHIVE", "jpg", "Test\\First.txt", stream));
    EXPECT_EQ(stream, before);
}

TEST(ZipArchive, DamagedArchivesAreRefused) {
    const auto resource = FindResource("TEST_ARCHIVE", "bin");
    ASSERT_TRUE(resource);
    const Bytes archive(resource->begin(), resource->end());
    Bytes out{9};
    std::string error;
    // Truncations to nothing, to 10 bytes, to half, and to all but the last byte must all be
    // refused.
    for (std::size_t keep :
         {std::size_t{0}, std::size_t{10}, archive.size() / 2, archive.size() - 1}) {
        EXPECT_FALSE(ExtractZipMember({archive.data(), keep}, "Test/First.txt", out, &error))
            << keep;
        EXPECT_TRUE(ListZipMembers({archive.data(), keep}).empty()) << keep;
    }
    // Damage every byte in turn: a member either comes out whole or not at all.
    for (std::size_t at = 0; at < archive.size(); ++at) {
        Bytes damaged = archive;
        // XOR with 0x5A flips four bits, so every byte really changes.
        damaged[at] ^= 0x5A;
        Bytes member{9};
        if (ExtractZipMember(damaged, "Test/First.txt", member, &error))
            EXPECT_EQ(Text(member), "first member\n") << at;
        else
            EXPECT_EQ(member, Bytes{9});
    }
    // The failed extractions on truncated archives never wrote to out.
    EXPECT_EQ(out, Bytes{9});
}

} // namespace
} // namespace ornell
