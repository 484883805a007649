#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace ornell {

// The free collage's background pictures: the folder "Backgrounds" of the data folder,
// unpacked from the data folder's "Backgrounds.zip".

// An archive file shorter than this is an interrupted or broken transfer and counts as
// missing.
inline constexpr std::int64_t kBackgroundsArchiveBytes = 32'768;

// The archive installed with the program (beside the decoration packs), or the one in the
// build tree for a program run from there; empty when there is neither.
std::string InstalledBackgroundsArchive();

// Makes the "Backgrounds" folder present. Nothing is done when it already is. Otherwise the
// archive is the data folder's "Backgrounds.zip" when that is complete; else a copy of
// `installedArchive` is put there; else, after the user agrees in the download window, it is
// fetched from the server the decoration packs come from. False when the user declines, no
// archive could be had, or anything failed while unpacking.
bool PrepareBackgrounds(const std::string& dataFolder, QWidget* parent,
                        const std::string& installedArchive);
bool PrepareBackgrounds(const std::string& dataFolder, QWidget* parent);

} // namespace ornell
