// The pattern file as `ornell pattern dump` and the collage read it: loaded, then drawn at
// a small size.
#include "collage/PatternPuzzle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ornell::PatternPuzzle pattern;
    if (pattern.LoadFromStream({data, size})) pattern.RenderAt(48, 32);
    return 0;
}
