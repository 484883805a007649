// The curves file as the curves tool loads it: a three-channel table, then the model the
// file gave turned into lookup tables.
#include "FuzzCheck.h"
#include "raster/CurvesFile.h"
#include "raster/CurvesTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    const std::span<const std::uint8_t> bytes(data, size);
    CurvesDocument document;
    document.table.resize(3);
    const Bytes before = WriteCurvesFile(document);
    if (ReadCurvesFile(bytes, document) != CurvesFileStatus::Loaded) {
        fuzz::Require(WriteCurvesFile(document) == before,
                      "a refused curves file changed the document");
        return 0;
    }
    CurvesTool tool{Bitmap32()};
    fuzz::Require(tool.LoadFromStream(bytes), "the curves tool refused a file the reader took");
    tool.BuildTable(3);
    return 0;
}
