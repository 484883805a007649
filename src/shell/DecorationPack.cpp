/*
 * Lists the decoration categories from a built-in resource, maps each one to a zip file in the
 * user data folder, and reads a pack's pictures. readDecorationPack reads the file with a size cap
 * and lists the archive's members. It extracts each file member and decodes it only after the size
 * its header reports passes the side limit, and it counts whatever fails as skipped.
 */
#include "shell/DecorationPack.h"

#include "common/Files.h"
#include "common/Folders.h"
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace ornell {
namespace {

bool plainWord(const QString& name) {
    // Built once; an empty name fails, since the pattern needs at least one character.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9]+$"));
    return word.match(name).hasMatch();
}

// The picture in `data`, or a null image when it is none we decode or too large to be clip-art.
QImage decodePicture(const Bytes& data) {
    // The byte array wraps data without copying, so data must outlive the reader.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded; an unreadable format gives an invalid size.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxDecorationSide || size.height() > kMaxDecorationSide)
        return {};
    // The picture must not keep pointing into `data`, which goes away.
    QImage picture = reader.read();
    picture.detach();
    return picture;
}

} // namespace

QStringList parseDecorationCategories(const QString& listText) {
    QStringList names;
    for (const QString& line : listText.split(QLatin1Char('\n'))) {
        // E.g. " Animals = 12 " gives "Animals". A line without "=" is taken whole, and names with
        // spaces or punctuation are dropped.
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed();
        if (plainWord(name)) names.append(name);
    }
    return names;
}

QStringList decorationCategories() {
    const auto bytes = FindResource("ZEP_GRAPHICS", "bin");
    // Without the resource there are no categories.
    if (!bytes) return {};
    return parseDecorationCategories(QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                                       static_cast<qsizetype>(bytes->size())));
}

QString decorationPackPath(const QString& folder, const QString& category) {
    // No separator is added, so the folder must already end in "/".
    return folder + category + QStringLiteral(".zip");
}

QString decorationPackPath(const QString& category) {
    return decorationPackPath(QString::fromStdString(UserDataFolder()), category);
}

bool decorationPackPresent(const QString& path) {
    const QFileInfo file(path);
    // A file of 32,768 bytes or more counts as present.
    return file.isFile() && file.size() >= kPresentPackBytes;
}

DecorationPackContents readDecorationPack(const QString& path) {
    DecorationPackContents contents;
    // Reading is capped at kMaxPackBytes, 128 MiB; a larger or unreadable file gives the error.
    const auto archive = ReadFileBytes(path.toStdString(), kMaxPackBytes);
    if (!archive) {
        contents.error = QStringLiteral("The pack %1 cannot be read or is too large.").arg(path);
        return contents;
    }
    const std::vector<std::string> members = ListZipMembers(*archive);
    // An empty member list is taken to mean the file is no zip archive.
    if (members.empty()) {
        contents.error = QStringLiteral("The pack %1 is not a zip archive.").arg(path);
        return contents;
    }
    // Counting from 1 leaves the first member out, as DecorationPackContents records.
    for (std::size_t i = 1; i < members.size(); ++i) {
        Bytes data;
        QImage picture;
        // Directory entries and members that fail to extract are counted as skipped, along with
        // pictures that do not decode.
        if (!members[i].ends_with('/') && ExtractZipMember(*archive, members[i], data))
            picture = decodePicture(data);
        if (picture.isNull())
            ++contents.skipped;
        else
            contents.pictures.push_back(std::move(picture));
    }
    return contents;
}

} // namespace ornell
