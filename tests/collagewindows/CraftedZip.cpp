/*
 * Builds a zip archive in memory from name and content pairs. Each member is written as a local
 * header, its name and its bytes, uncompressed, while a central directory entry for it collects in
 * a second buffer. The directory is appended after the last member and closed by the
 * end-of-central-directory record, which gives its entry count, size and offset. Names go in byte
 * for byte, so tests can carry any path an archive might hold.
 */
#include "CraftedZip.h"

#include <zlib.h>

namespace ornell::test {

namespace {

// Appends the low bytes of value in little-endian order; for example, Put(out, 0x1234, 2) pushes
// 0x34 then 0x12, and bytes beyond the count are dropped.
void Put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The fields local headers and directory entries share, from "version needed" on.
void PutCommon(Bytes& out, const std::string& name, const std::string& data) {
    // The checksum is taken over the content as given, which is exactly what is stored since
    // nothing is compressed.
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    Put(out, 20, 2);
    Put(out, 0, 2);
    Put(out, 0, 2); // stored
    // Modification time and date fields.
    Put(out, 0, 2);
    Put(out, 0x21, 2);
    Put(out, crc, 4);
    // Compressed and uncompressed sizes are the same for a stored member.
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    Put(out, static_cast<std::uint32_t>(name.size()), 2);
    Put(out, 0, 2);
}

} // namespace

Bytes CraftedZip(const std::vector<std::pair<std::string, std::string>>& members) {
    Bytes zip, directory;
    for (const auto& [name, data] : members) {
        // The directory entry needs the position where this member's local header starts.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        Put(zip, 0x04034b50, 4);
        PutCommon(zip, name, data);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), data.begin(), data.end());
        Put(directory, 0x02014b50, 4);
        // Version made by, the one directory field that comes before the shared ones.
        Put(directory, 20, 2);
        PutCommon(directory, name, data);
        // Comment length, disk, internal and external attributes.
        for (const int bytes : {2, 2, 2, 4}) Put(directory, 0, bytes);
        Put(directory, offset, 4);
        directory.insert(directory.end(), name.begin(), name.end());
    }
    const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
    zip.insert(zip.end(), directory.begin(), directory.end());
    // End-of-central-directory record: signature, two zero disk numbers, the entry counts on this
    // disk and in total, then the directory's size and offset, and a zero comment length.
    Put(zip, 0x06054b50, 4);
    Put(zip, 0, 4);
    Put(zip, static_cast<std::uint32_t>(members.size()), 2);
    Put(zip, static_cast<std::uint32_t>(members.size()), 2);
    Put(zip, static_cast<std::uint32_t>(directory.size()), 4);
    Put(zip, directoryOffset, 4);
    Put(zip, 0, 2);
    return zip;
}

} // namespace ornell::test
