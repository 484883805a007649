/*
 * Supplies collage inputs. Pattern bytes come either from a .ppdf file or from a built-in resource
 * entry. Frame pieces are decoded from PNG resource entries. Pictures are flattened onto white for
 * formats without transparency, and collage picture paths are checked for existence and a
 * supported extension.
 */
#include "cli/CollageContent.h"

#include "cli/CliError.h"
#include "collage/PatternPuzzle.h"
#include "collage/PictureFiles.h"
#include "common/Text.h"
#include "raster/ImageIO.h"
#include "raster/Resources.h"

namespace ornell::cli {

namespace {

bool EndsWithPatternExtension(const std::string& name) {
    // The comparison is case-insensitive, so 'A.PPDF' is also read as a file.
    return AsciiLower(name).ends_with(".ppdf");
}

Bitmap32 FramePiece(const std::string& member) {
    Bytes png;
    // A missing resource entry and a PNG that fails to decode give separate messages.
    if (!ExtractResourceFile("ZEP_Frames", "bin", member, png))
        throw Failure("the built-in frame piece " + member + " is missing");
    auto piece = DecodePNG(png);
    if (!piece) throw Failure("the built-in frame piece " + member + " is damaged");
    return std::move(*piece);
}

} // namespace

Bytes ReadPatternBytes(const std::string& pattern) {
    if (EndsWithPatternExtension(pattern)) {
        // The read is capped at kMaxPatternFileBytes; a failed read becomes a Failure.
        auto bytes = ReadFileBytes(pattern, kMaxPatternFileBytes);
        if (!bytes) throw Failure("cannot read " + pattern);
        return std::move(*bytes);
    }
    Bytes bytes;
    // A name containing a slash or backslash is refused before any lookup. So only a plain name is
    // ever placed between 'Patterns/' and '.ppdf'.
    if (pattern.find_first_of("/\\") != std::string::npos ||
        !ExtractResourceFile("ZEP_Patterns", "bin", "Patterns/" + pattern + ".ppdf", bytes))
        throw UsageError("no pattern '" + pattern +
                         "': give a .ppdf file or a built-in pattern, Pattern0001 to Pattern0097");
    return bytes;
}

FramePieces ReadBuiltinFrame(int n) {
    const std::string name = "Frames/Frame" + std::to_string(n);
    // For example, frame 3 gives 'Frames/Frame3 TopLeft.png' as the corner and 'Frames/Frame3
    // Top.png' as the edge. A number with no such entries fails in FramePiece as missing.
    return {FramePiece(name + " TopLeft.png"), FramePiece(name + " Top.png")};
}

Bitmap32 FlattenForFile(const Bitmap32& picture, const std::string& path) {
    const PictureFormat format = FormatOfExtension(path);
    // Other formats keep their alpha, and the picture is returned unchanged.
    if (format != PictureFormat::JPEG && format != PictureFormat::BMP) return picture;
    Bitmap32 flat(picture.Width(), picture.Height(), 0xFFFFFFFF);
    // The copy is drawn in blend mode at full master alpha, which composites it over opaque white.
    // The caller's picture keeps its own draw settings.
    Bitmap32 over = picture;
    over.drawMode = DrawMode::Blend;
    over.masterAlpha = 255;
    flat.Draw(0, 0, over);
    return flat;
}

void CheckCollagePicture(const std::string& path) {
    // Existence is checked before the extension, so a missing file is reported as 'no such file'
    // whatever its name ends in.
    if (!IsExistingFile(path)) throw Failure("cannot read " + path + ": no such file");
    if (!IsSupportedPictureFile(path))
        throw Failure("cannot use " + path + ": pictures must end in .png, .jpg, .jpeg or .bmp");
}

} // namespace ornell::cli
