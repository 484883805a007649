/*
 * Builds zip archive bytes for tests by writing the members with libzip into a throwaway folder
 * and reading the finished file back; it also makes repeatable filler bytes. A libzip failure
 * throws std::runtime_error naming the step or the member.
 */
#include "ZipFixture.h"

#include "TempDir.h"

#include <QFile>
#include <stdexcept>
#include <zip.h>

namespace ornell::test {

QByteArray makeZip(const std::vector<std::pair<std::string, QByteArray>>& members) {
    const TempDir folder;
    const std::string path = folder / "made.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot make a zip archive");
    for (const auto& [name, data] : members) {
        // A name ending in '/' becomes a folder entry, and its data is ignored.
        if (name.ends_with('/')) {
            if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
                throw std::runtime_error("cannot add " + name);
            continue;
        }
        // The data stays with the caller until zip_close has read it.
        zip_source_t* source =
            zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    if (zip_close(archive) < 0) throw std::runtime_error("cannot write the zip archive");
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    // The file is read back before `folder` goes out of scope, because its destructor deletes the
    // file.
    return file.readAll();
}

QByteArray filler(qsizetype size) {
    // A fixed pseudo-random sequence, so that the bytes do not compress.
    QByteArray bytes(size, '\0');
    // The start state is fixed, so every call yields the same sequence: filler(3) equals the first
    // three bytes of filler(5).
    quint32 state = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1'103'515'245u + 12'345u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

} // namespace ornell::test
