/*
 * Implements `patterns`, which lists the patterns built into the program's resources, or with
 * --sheet draws them all on one contact-sheet picture. BuiltinPatterns opens the ZEP_Patterns
 * archive resource and takes each member ending in .ppdf. It strips the member's folder and
 * extension to get its name, then loads it by that name; one damaged pattern stops the whole
 * command. ContactSheet renders each pattern scaled into a fixed square cell and lays the cells
 * out on white.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/CollageContent.h"
#include "cli/Commands.h"
#include "cli/OutputFiles.h"
#include "collage/PatternPuzzle.h"
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <algorithm>
#include <cstdio>

namespace ornell::cli {

namespace {

constexpr int kSheetColumns = 10;
constexpr int kCell = 160;
constexpr int kGap = 12;

struct BuiltinPattern {
    std::string name;
    PatternPuzzle pattern;
};

// The built-in patterns in the order the archive holds them.
std::vector<BuiltinPattern> BuiltinPatterns() {
    const auto archive = FindResource("ZEP_Patterns", "bin");
    if (!archive) throw Failure("the built-in patterns are missing");
    std::vector<BuiltinPattern> patterns;
    for (const std::string& member : ListZipMembers(*archive)) {
        const auto slash = member.rfind('/');
        const std::string file = member.substr(slash == std::string::npos ? 0 : slash + 1);
        // The extension test keeps letter case, so only members ending in exactly ".ppdf" count.
        if (!file.ends_with(".ppdf")) continue;
        // 5 is the length of ".ppdf".
        BuiltinPattern entry{file.substr(0, file.size() - 5), {}};
        if (!entry.pattern.LoadFromStream(ReadPatternBytes(entry.name)))
            throw Failure("the built-in pattern " + entry.name + " is damaged");
        patterns.push_back(std::move(entry));
    }
    return patterns;
}

// Each pattern's shapes in their colours, fitted into a cell, ten a row on white, in the
// order of the list.
Bitmap32 ContactSheet(std::vector<BuiltinPattern>& patterns) {
    const int count = static_cast<int>(patterns.size());
    // Rows are rounded up: 23 patterns give 3 rows of at most 10. The sheet is then 12 + 10 x 172
    // = 1732 wide and 12 + 3 x 172 = 528 high. With no patterns, it is a 12 by 12 white square.
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    const int columns = std::min(count, kSheetColumns);
    Bitmap32 sheet(kGap + columns * (kCell + kGap), kGap + rows * (kCell + kGap), 0xFFFFFFFF);
    for (int i = 0; i < count; ++i) {
        PatternPuzzle& pattern = patterns[static_cast<std::size_t>(i)].pattern;
        // The larger canvas side is fitted to the cell and the aspect ratio kept. Example: an 800
        // x 600 canvas gives scale 0.2, a 160 x 120 thumbnail, and a vertical offset of (160 -
        // 120) / 2 = 20.
        const double scale = std::min(kCell / static_cast<double>(pattern.CanvasWidth()),
                                      kCell / static_cast<double>(pattern.CanvasHeight()));
        const int width = std::max(1, static_cast<int>(pattern.CanvasWidth() * scale));
        const int height = std::max(1, static_cast<int>(pattern.CanvasHeight() * scale));
        pattern.RenderAt(width, height);
        Bitmap32 thumbnail = pattern.Output();
        thumbnail.drawMode = DrawMode::Blend;
        thumbnail.masterAlpha = 255;
        const int x = kGap + (i % kSheetColumns) * (kCell + kGap) + (kCell - width) / 2;
        const int y = kGap + (i / kSheetColumns) * (kCell + kGap) + (kCell - height) / 2;
        // A one-pixel grey frame, then white inside it, so each thumbnail sits in a visible box.
        sheet.FillRect({x - 1, y - 1, x + width + 1, y + height + 1}, 0xFFC0C0C0);
        sheet.FillRect({x, y, x + width, y + height}, 0xFFFFFFFF);
        sheet.Draw(x, y, thumbnail);
    }
    return sheet;
}

} // namespace

int RunPatterns(Arguments args) {
    const OutputOptions options = TakeOutputOptions(args);
    const auto sheet = TakeOption(args, "--sheet");
    if (!args.empty()) throw UsageError("usage: ornell patterns [--sheet OUT]");
    // The sheet name is checked before the archive is read, so a bad extension fails before any
    // work.
    if (sheet) CheckPictureName(*sheet);
    std::vector<BuiltinPattern> patterns = BuiltinPatterns();
    if (!sheet) {
        for (const BuiltinPattern& entry : patterns)
            std::printf("%s  %2d shapes  %4d x %d\n", entry.name.c_str(),
                        entry.pattern.ShapeCount(), entry.pattern.CanvasWidth(),
                        entry.pattern.CanvasHeight());
        return 0;
    }
    // No original path is given, so the sheet carries no metadata.
    if (ShouldWrite(*sheet, options)) SaveOutput(*sheet, ContactSheet(patterns), options);
    return 0;
}

} // namespace ornell::cli
