// The decoration packs: the category list, the packs the build makes and how a pack file is
// read.
#include "shell/DecorationPack.h"

#include "TempDir.h"
#include "ZipFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace ornell {
namespace {

using test::TempDir;

// The category names in the order decorationCategories must return them. The pack test also loops
// over this list to find each built pack.
const QStringList kCategories = {
    "Blush",    "Eyebrows", "Eyelashes",     "Eyeshadow",  "Pupil",  "Glasses",
    "Necklace", "Hat",      "Imperialcrown", "Spoof",      "Wig",    "Headdress",
    "Mask",     "Muffler",  "FunnyObject",   "Woundplast", "Carton", "Earrings",
    "Heart",    "Bow",      "Flower",        "Fingernail"};

// Path of a category's pack inside the folder the build fills, which the test receives as
// ORNELL_DECORATION_PACKS.
QString builtPack(const QString& category) {
    return decorationPackPath(QStringLiteral(ORNELL_DECORATION_PACKS), category);
}

// PNG bytes of a half-transparent picture of the given size, made in memory, so tests can build
// packs without fixture files.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 30, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes the bytes to a file in the temporary folder and returns its path. The results of open and
// write are not checked.
QString writeFile(const TempDir& folder, const std::string& name, const QByteArray& bytes) {
    const QString path = QString::fromStdString(folder / name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The share of pixels whose alpha lies in [low, high].
double alphaShare(const QImage& picture, int low, int high) {
    // Converting first lets qAlpha read every picture the same way, whatever format it was decoded
    // in.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            count += alpha >= low && alpha <= high;
        }
    return static_cast<double>(count) / (argb.width() * argb.height());
}

TEST(DecorationPack, BuiltInListNamesTheCategoriesInOrder) {
    EXPECT_EQ(decorationCategories(), kCategories);
}

TEST(DecorationPack, ListTakesTheTrimmedNameBeforeTheFirstEqualsSign) {
    EXPECT_EQ(parseDecorationCategories(" Blush = http://a/b=c\r\n=x\n  \nWig\n../up=\nHat="),
              QStringList({"Blush", "Wig", "Hat"}));
}

TEST(DecorationPack, EveryCategoryHasAPackOfTransparentPictures) {
    for (const QString& category : kCategories) {
        SCOPED_TRACE(category.toStdString());
        const QString path = builtPack(category);
        // A built pack must be larger than kPresentPackBytes, so that decorationPackPresent, which
        // judges by size, accepts it.
        EXPECT_GT(QFile(path).size(), kPresentPackBytes);
        EXPECT_TRUE(decorationPackPresent(path));
        const DecorationPackContents contents = readDecorationPack(path);
        EXPECT_TRUE(contents.error.isEmpty()) << contents.error.toStdString();
        EXPECT_EQ(contents.skipped, 0);
        // Every pack must decode cleanly with no member skipped and give at least four pictures.
        EXPECT_GE(contents.pictures.size(), 4u);
        for (const QImage& picture : contents.pictures) {
            EXPECT_TRUE(picture.hasAlphaChannel());
            // Clear around the drawing, and a drawing that can be seen.
            EXPECT_GT(alphaShare(picture, 0, 0), 0.1);
            EXPECT_GT(alphaShare(picture, 128, 255), 0.04);
        }
    }
}

TEST(DecorationPack, PresentFromTheSizeOfACompletePack) {
    const TempDir folder;
    EXPECT_FALSE(decorationPackPresent(QString::fromStdString(folder / "Missing.zip")));
    EXPECT_FALSE(decorationPackPresent(writeFile(folder, "Short.zip", test::filler(20'000))));
    // 32,767 bytes is not present and 32,768 bytes is, so the threshold sits exactly between them.
    // A folder is not present either.
    EXPECT_FALSE(decorationPackPresent(writeFile(folder, "Almost.zip", test::filler(32'767))));
    EXPECT_TRUE(decorationPackPresent(writeFile(folder, "Whole.zip", test::filler(32'768))));
    EXPECT_FALSE(decorationPackPresent(QString::fromStdString(folder.Path())));
}

TEST(DecorationPack, PackPathIsTheCategoryInTheFolder) {
    EXPECT_EQ(decorationPackPath("/data/", "Hat"), "/data/Hat.zip");
    // Without a folder, the path ends in the QuorvelOrnellPhoto folder. Only that ending is
    // checked.
    EXPECT_TRUE(decorationPackPath("Hat").endsWith("/QuorvelOrnellPhoto/Hat.zip"));
}

TEST(DecorationPack, SkipsTheFirstMemberAndWhatDoesNotDecode) {
    const TempDir folder;
    // The pack holds a folder entry, a picture, a text file, a picture cut to 40 bytes, and a
    // picture whose name climbs out of the folder. The folder entry is dropped as the first
    // member, the text and the cut picture count as skipped, and the two whole pictures are read
    // in archive order.
    const QString path = writeFile(folder, "Mixed.zip",
                                   test::makeZip({{"Mixed/", {}},
                                                  {"Mixed/one.png", png({20, 10})},
                                                  {"Mixed/readme.txt", "no picture"},
                                                  {"Mixed/broken.png", png({20, 10}).left(40)},
                                                  {"../two.png", png({8, 30})}}));
    const DecorationPackContents contents = readDecorationPack(path);
    EXPECT_TRUE(contents.error.isEmpty());
    ASSERT_EQ(contents.pictures.size(), 2u);
    EXPECT_EQ(contents.pictures[0].size(), QSize(20, 10));
    EXPECT_EQ(contents.pictures[1].size(), QSize(8, 30));
    EXPECT_EQ(contents.skipped, 2);
    // Nothing was unpacked beside the pack, whatever a member is called.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder / "two.png")));
}

TEST(DecorationPack, FirstMemberIsSkippedEvenWhenItIsAPicture) {
    const TempDir folder;
    // With no folder entry, the first member is a real picture, and it is still left out.
    const QString path = writeFile(folder, "Two.zip",
                                   test::makeZip({{"a.png", png({5, 5})}, {"b.png", png({7, 7})}}));
    const DecorationPackContents contents = readDecorationPack(path);
    ASSERT_EQ(contents.pictures.size(), 1u);
    EXPECT_EQ(contents.pictures[0].size(), QSize(7, 7));
}

TEST(DecorationPack, RefusesPicturesOfAbsurdSize) {
    const TempDir folder;
    // One pixel wider than kMaxDecorationSide is enough for the picture to be skipped.
    const QString path = writeFile(
        folder, "Huge.zip",
        test::makeZip({{"Huge/", {}}, {"Huge/wide.png", png({kMaxDecorationSide + 1, 1})}}));
    const DecorationPackContents contents = readDecorationPack(path);
    EXPECT_TRUE(contents.pictures.empty());
    EXPECT_EQ(contents.skipped, 1);
}

TEST(DecorationPack, ReportsFilesThatAreNoPack) {
    const TempDir folder;
    // 40,000 bytes of filler is large enough to pass the size check for a present pack, but it is
    // not an archive.
    const QString junk = writeFile(folder, "Junk.zip", test::filler(40'000));
    EXPECT_TRUE(readDecorationPack(junk).error.contains("is not a zip archive"));
    EXPECT_TRUE(readDecorationPack(junk).pictures.empty());

    // A 2 GB file is not read at all (the file is sparse, so it costs no disk).
    const QString huge = QString::fromStdString(folder / "Huge.zip");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 2 shifted left by 30 is 2 GiB.
    ASSERT_TRUE(file.resize(qint64{2} << 30));
    file.close();
    const DecorationPackContents contents = readDecorationPack(huge);
    EXPECT_TRUE(contents.error.contains("too large"));
    EXPECT_TRUE(contents.pictures.empty());

    // A missing file also gives an error message rather than an empty result.
    EXPECT_FALSE(
        readDecorationPack(QString::fromStdString(folder / "Missing.zip")).error.isEmpty());
}

} // namespace
} // namespace ornell
