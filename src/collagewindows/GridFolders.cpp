/*
 * Fills an image grid from a folder under the data folder. Only when that folder adds nothing does
 * it unpack the matching members of a built-in archive there and list the folder again.
 */
#include "collagewindows/GridFolders.h"

#include "collagewindows/BuiltinContent.h"
#include "collagewindows/ImageGrid.h"
#include "common/Log.h"
#include "raster/Resources.h"

namespace ornell {

namespace {

// Smaller members are folder entries or stubs, not pictures.
constexpr std::uint64_t kMinimumPictureBytes = 1024;

} // namespace

void AddContentFolder(ImageGrid& grid, const std::string& dataFolder, const std::string& folder,
                      const char* resourceName, const std::string& memberPart) {
    const int before = grid.count();
    grid.addFolder(dataFolder + folder);
    // An unchanged count means the folder yielded no picture, which could be because it is
    // missing, empty or holds no supported files.
    if (grid.count() > before) return;
    const auto archive = FindResource(resourceName, "bin");
    if (!archive) {
        LogLine(std::string("collage content: no resource ") + resourceName);
        return;
    }
    // Members at or below kMinimumPictureBytes are passed over by the unpacker.
    UnpackContent(dataFolder, memberPart, *archive, kMinimumPictureBytes);
    grid.addFolder(dataFolder + folder);
}

} // namespace ornell
