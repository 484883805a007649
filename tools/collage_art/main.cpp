// collage_art: makes the collage's built-in content from its descriptions in assets/collage.
//   collage_art patterns PATTERNS.txt OUTDIR           Pattern0001.ppdf ...
//   collage_art frames FRAMES.txt FRAMEDIR ICONDIR     Frame1 TopLeft.png, Frame1 Top.png ...
//                                                      and the icons 001.jpg ...
//   collage_art textures TEXTURES.txt OUTDIR           <name>.jpg
//   collage_art backgrounds BACKGROUNDS.txt OUTDIR     <name>.jpg
//   collage_art picker WIDTH HEIGHT OUT.png            the colour picker's spectrum
#include "Art.h"
#include "Generators.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "patterns") {
            art::MakePatterns(args[1], args[2]);
        } else if (args.size() == 4 && args[0] == "frames") {
            art::MakeFrames(args[1], args[2], args[3]);
        } else if (args.size() == 3 && args[0] == "textures") {
            art::MakeTextures(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "backgrounds") {
            art::MakeBackgrounds(args[1], args[2]);
        } else if (args.size() == 4 && args[0] == "picker") {
            art::MakeColourPicker(art::ToInt(args[1]), art::ToInt(args[2]), args[3]);
        } else {
            std::fprintf(stderr,
                         "usage: collage_art patterns|frames|textures|backgrounds|picker ...\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "collage_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
