#include "raster/ZipArchive.h"

#include <algorithm>
#include <memory>
#include <zip.h>

namespace ornell {

namespace {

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
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) {
        reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* handle = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!handle) {
        reason = zip_error_strerror(&error);
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return ZipHandle(handle);
}

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

} // namespace

bool ExtractZipMember(std::span<const std::uint8_t> archive, std::string_view memberName,
                      Bytes& out, std::string* error) {
    std::string reason;
    const ZipHandle zip = OpenArchive(archive, reason);
    if (!zip) return Fail(error, "damaged archive: " + reason);

    std::string name(memberName);
    std::replace(name.begin(), name.end(), '\\', '/');
    const zip_int64_t index = zip_name_locate(zip.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return Fail(error, "no member " + name);

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return Fail(error, "damaged archive entry " + name);
    if (stat.size > kMaxZipMemberBytes) return Fail(error, "member too large: " + name);

    const std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file) return Fail(error, "cannot open member " + name);
    Bytes data(static_cast<std::size_t>(stat.size));
    std::size_t done = 0;
    while (done < data.size()) {
        const zip_int64_t n = zip_fread(file.get(), data.data() + done, data.size() - done);
        if (n <= 0) return Fail(error, "damaged member " + name);
        done += static_cast<std::size_t>(n);
    }
    // A member must end where its directory entry says.
    std::uint8_t extra;
    if (zip_fread(file.get(), &extra, 1) != 0) return Fail(error, "damaged member " + name);
    out = std::move(data);
    return true;
}

std::vector<std::string> ListZipMembers(std::span<const std::uint8_t> archive) {
    std::string reason;
    const ZipHandle zip = OpenArchive(archive, reason);
    std::vector<std::string> names;
    if (!zip) return names;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

} // namespace ornell
