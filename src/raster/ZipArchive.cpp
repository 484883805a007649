/*
 * Extracts one member of a zip archive held in memory, or lists its member names, through libzip.
 * ExtractZipMember opens the buffer as a read-only archive and finds the member by name, ignoring
 * case. It checks the member's directory entry against the archive size and the compression limits
 * before reading anything, then inflates it in chunks and requires exactly the declared size.
 * Failures return false, with a reason when the caller passes a place for it.
 */
#include "raster/ZipArchive.h"

#include <algorithm>
#include <memory>
#include <zip.h>

namespace ornell {

namespace {

// zip_discard frees the archive without writing anything back, since it is only ever read.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle OpenArchive(std::span<const std::uint8_t> archive, std::string& reason) {
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0, libzip does not take ownership of the caller's bytes.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) {
        reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* handle = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!handle) {
        reason = zip_error_strerror(&error);
        // A failed zip_open_from_source leaves the source with the caller, so it is freed here; on
        // success the archive owns it and frees it on discard.
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return ZipHandle(handle);
}

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Members are inflated this much at a time, so that memory is taken as data arrives.
constexpr std::size_t kReadChunk = std::size_t{64} << 10;

// Whether the member's compressed bytes, which must lie in the archive, can turn into the
// size its directory entry declares. Methods other than stored and deflate have no bound we
// can check and are refused.
bool DeclaredSizeFits(const zip_stat_t& stat, std::size_t archiveBytes, std::string& reason) {
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    // A compressed size larger than the whole archive cannot be genuine, so it is rejected before
    // any size check.
    if ((stat.valid & kNeeded) != kNeeded || stat.comp_size > archiveBytes) {
        reason = "damaged archive entry";
        return false;
    }
    if (stat.size > kMaxZipMemberBytes) {
        reason = "member too large";
        return false;
    }
    bool fits = false;
    switch (stat.comp_method) {
    case ZIP_CM_STORE:
        fits = stat.size == stat.comp_size;
        break;
    case ZIP_CM_DEFLATE:
        // For example, a member with 1000 compressed bytes may declare at most 1000 *
        // kMaxDeflateRatio bytes.
        fits = stat.size <= stat.comp_size * kMaxDeflateRatio;
        break;
    default:
        reason = "unsupported compression method " + std::to_string(stat.comp_method);
        return false;
    }
    if (!fits) reason = "member declares more than its data can hold";
    return fits;
}

// Reads exactly `size` bytes and then the end of the member: a member that yields more or
// less than its directory entry says is damaged.
bool ReadMember(zip_file_t* file, std::uint64_t size, Bytes& data) {
    while (data.size() < size) {
        const std::size_t at = data.size();
        // Grows by at most kReadChunk per round, so a member that declares much but yields little
        // never gets its whole size allocated at once; e.g. a 150 KiB member is read as 64, 64,
        // then 22 KiB.
        data.resize(at + static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, size - at)));
        const zip_int64_t n = zip_fread(file, data.data() + at, data.size() - at);
        // A read of 0 before the declared size means the member is shorter than declared; a
        // negative result is a read error.
        if (n <= 0) return false;
        data.resize(at + static_cast<std::size_t>(n));
    }
    std::uint8_t extra;
    // One more read must report the end with 0; a member longer than declared fails here.
    return zip_fread(file, &extra, 1) == 0;
}

} // namespace

bool ExtractZipMember(std::span<const std::uint8_t> archive, std::string_view memberName,
                      Bytes& out, std::string* error) {
    std::string reason;
    const ZipHandle zip = OpenArchive(archive, reason);
    if (!zip) return Fail(error, "damaged archive: " + reason);

    std::string name(memberName);
    // Backslashes become forward slashes, the separator zip entry names use.
    std::replace(name.begin(), name.end(), '\\', '/');
    const zip_int64_t index = zip_name_locate(zip.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return Fail(error, "no member " + name);

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        return Fail(error, "damaged archive entry " + name);
    if (!DeclaredSizeFits(stat, archive.size(), reason)) return Fail(error, reason + ": " + name);

    const std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file) return Fail(error, "cannot open member " + name);
    Bytes data;
    if (!ReadMember(file.get(), stat.size, data)) return Fail(error, "damaged member " + name);
    // out is assigned only on success, so it keeps its previous contents on every failure.
    out = std::move(data);
    return true;
}

std::vector<std::string> ListZipMembers(std::span<const std::uint8_t> archive) {
    std::string reason;
    const ZipHandle zip = OpenArchive(archive, reason);
    std::vector<std::string> names;
    // An unreadable archive yields an empty list; the reason is not reported.
    if (!zip) return names;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

} // namespace ornell
