#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace ornell {

// Decoration packs: one zip archive of clip-art per category, kept in the per-user data
// folder once fetched.

// A pack file shorter than this is an interrupted or broken transfer and counts as missing.
inline constexpr qint64 kPresentPackBytes = 32'768;
// Packs are a few hundred kilobytes; anything near this is not one and is not read or kept.
inline constexpr qint64 kMaxPackBytes = qint64{128} << 20;
// A picture wider or taller than this is not decoded.
inline constexpr int kMaxDecorationSide = 4096;

// The category names of the built-in list, in order. A name is kept only when it is a
// plain word (letters and digits), since it becomes a file name and part of an address.
QStringList decorationCategories();

// The category names in `listText`: per line the trimmed text before the first "=", empty
// names and names that are not plain words left out.
QStringList parseDecorationCategories(const QString& listText);

// The pack of `category` in `folder` (which ends in "/"): folder + category + ".zip".
QString decorationPackPath(const QString& folder, const QString& category);
// The pack of `category` in the per-user data folder.
QString decorationPackPath(const QString& category);

// True when the pack file exists and is at least kPresentPackBytes long.
bool decorationPackPresent(const QString& path);

// What a pack holds.
struct DecorationPackContents {
    std::vector<QImage> pictures; // in archive order, the first member left out
    int skipped = 0;              // members that are no picture we can decode
    QString error;                // why the pack as a whole cannot be read; empty when it can
};

// Reads the pack file. Its members are read through the bounded zip reader and never used
// as paths; a member that does not decode, or decodes to an absurd size, is skipped. A file
// above kMaxPackBytes or one that is no zip archive gives an error and no pictures.
DecorationPackContents readDecorationPack(const QString& path);

} // namespace ornell
