// zip_pack OUT.zip FOLDER FILE...
// Packs files into a zip archive the way the programs expect built-in archives: the folder
// entry "FOLDER/" first, then "FOLDER/<file name>" for each file in the order given. A FILE
// written as PATH=NAME is stored as "FOLDER/NAME" (NAME may hold subfolders). Times are fixed
// so that the same files always give the same bytes.
#include <cstdio>
#include <string>
#include <zip.h>

namespace {

constexpr time_t kFixedTime = 1262304000; // 2010-01-01

int Fail(const std::string& what, zip_t* archive) {
    std::fprintf(stderr, "zip_pack: %s: %s\n", what.c_str(),
                 archive ? zip_strerror(archive) : "cannot open");
    if (archive) zip_discard(archive);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zip_pack OUT.zip FOLDER FILE...\n");
        return 2;
    }
    const std::string out = argv[1], folder = std::string(argv[2]) + "/";
    std::remove(out.c_str());
    int error = 0;
    zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return Fail(out, nullptr);
    const zip_int64_t dir = zip_dir_add(archive, argv[2], ZIP_FL_ENC_UTF_8);
    if (dir < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(dir), kFixedTime, 0) < 0)
        return Fail(folder, archive);
    for (int i = 3; i < argc; ++i) {
        std::string path = argv[i];
        std::string name = folder + path.substr(path.find_last_of('/') + 1);
        if (const auto equals = path.find('='); equals != std::string::npos) {
            name = folder + path.substr(equals + 1);
            path.resize(equals);
        }
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        if (!source) return Fail(path, archive);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return Fail(name, archive);
        }
        if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0) < 0)
            return Fail(name, archive);
    }
    if (zip_close(archive) < 0) return Fail(out, archive);
    return 0;
}
