#pragma once

#include "raster/Bitmap32.h"
#include "raster/Channels.h"
#include "raster/Curves.h"
#include "raster/LookupTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ornell {

// Curves applied to a picture: keeps its own copy of the picture taken at creation and always
// reads from it, so changes made to the picture afterwards are overwritten by Apply.
class CurvesTool {
public:
    // The model reset, channel 0, curve type smooth, an identity three-channel table.
    explicit CurvesTool(const Bitmap32& picture);

    // Every channel of the model reset.
    void Reset();

    // Loads a curves file (see CurvesFile.h) over the tool's state: the file's table section
    // is as long as the tool's table. On failure the model is left as it was and ErrorText
    // says why: a stream load gives the bare reason and writes it to the diagnostic log;
    // a file load names the file. A missing file gives false and no text.
    bool LoadFromStream(std::span<const std::uint8_t> stream);
    bool LoadFromFile(const std::string& path);

    // The lookup table of 1..4 channels from the model (three everywhere in this system).
    void BuildTable(int channelCount);

    // Builds the three-channel table, sizes the target like the copy and writes the copy
    // through the table into it.
    void Apply(Bitmap32& target, ChannelSet channels);

    // 0..4; other numbers are ignored.
    void SetChannel(int channel);
    // A new type that differs from the selected channel's becomes that channel's type; a
    // channel made smooth gets nine points sampled from its curve every 32 levels (and at
    // 255), and its curve is recalculated.
    void SetCurveType(int type);

    int Channel() const { return m_channel; }
    int CurveType() const { return m_curveType; }
    std::uint32_t HistogramScale() const { return m_histogramScale; }
    const std::string& ErrorText() const { return m_errorText; }
    CurvesModel& Curves() { return m_curves; }
    const CurvesModel& Curves() const { return m_curves; }
    const std::vector<LevelTable>& Table() const { return m_table; }

private:
    Bitmap32 m_picture;
    CurvesModel m_curves;
    int m_channel = 0;
    int m_curveType = kSmoothCurve;
    std::uint32_t m_histogramScale = 0;
    std::vector<LevelTable> m_table;
    std::string m_errorText;
};

} // namespace ornell
