// curve_presets TABLE OUT_FOLDER
// Writes one curves file for each preset of the table (assets/CurvePresets.txt) into the
// folder: the curves calculated by our model, the three-channel table built from them,
// channel 0 selected, linear histogram, smooth curve type.
#include "CurvePresetSource.h"

#include "common/Files.h"
#include "raster/CurvesFile.h"
#include "raster/ToneTable.h"

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    using namespace ornell;
    if (argc != 3) {
        std::fprintf(stderr, "usage: curve_presets TABLE OUT_FOLDER\n");
        return 2;
    }
    try {
        const auto text = ReadFileBytes(argv[1], 1 << 20);
        if (!text) throw std::runtime_error("cannot read the table");
        const std::string folder = std::string(argv[2]) + "/";
        for (const CurvePreset& preset :
             ParseCurvePresets({reinterpret_cast<const char*>(text->data()), text->size()})) {
            CurvesDocument document;
            document.table = BuildToneTable(preset.curves, 3);
            document.curves = preset.curves;
            WriteFileAtomically(folder + preset.fileName, WriteCurvesFile(document));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "curve_presets: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
