// decoration_art OUTDIR CATEGORY COUNT
// Draws COUNT clip-art pictures of a decoration category as transparent PNG files
// OUTDIR/CATEGORY1.png … OUTDIR/CATEGORY<COUNT>.png.
#include "Art.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <string>
#include <utility>

namespace decoration {

// Exact, case-sensitive lookup by category name; an unknown name gives nullptr, which main reports
// as a usage error.
Drawing drawingFor(std::string_view category) {
    static const std::pair<std::string_view, Drawing> kDrawings[] = {
        {"Blush", drawBlush},
        {"Eyebrows", drawEyebrows},
        {"Eyelashes", drawEyelashes},
        {"Eyeshadow", drawEyeshadow},
        {"Pupil", drawPupil},
        {"Glasses", drawGlasses},
        {"Necklace", drawNecklace},
        {"Hat", drawHat},
        {"Imperialcrown", drawImperialcrown},
        {"Spoof", drawSpoof},
        {"Wig", drawWig},
        {"Headdress", drawHeaddress},
        {"Mask", drawMask},
        {"Muffler", drawMuffler},
        {"FunnyObject", drawFunnyObject},
        {"Woundplast", drawWoundplast},
        {"Carton", drawCarton},
        {"Earrings", drawEarrings},
        {"Heart", drawHeart},
        {"Bow", drawBow},
        {"Flower", drawFlower},
        {"Fingernail", drawFingernail},
    };
    for (const auto& [name, drawing] : kDrawings)
        if (name == category) return drawing;
    return nullptr;
}

} // namespace decoration

int main(int argc, char** argv) {
    // Exactly three arguments are required; a non-numeric COUNT reads as 0 and is rejected by
    // count < 1.
    const int count = argc == 4 ? std::atoi(argv[3]) : 0;
    const decoration::Drawing draw = argc == 4 ? decoration::drawingFor(argv[2]) : nullptr;
    if (!draw || count < 1) {
        std::fprintf(stderr, "usage: decoration_art OUTDIR CATEGORY COUNT\n");
        return 2;
    }
    for (int variant = 0; variant < count; ++variant) {
        QImage picture(decoration::kSide, decoration::kSide, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, variant);
        }
        // Numbering starts from 1: variant 2 of category Heart with OUTDIR out becomes
        // out/Heart3.png.
        const QString path = QStringLiteral("%1/%2%3.png").arg(argv[1], argv[2]).arg(variant + 1);
        // Stops at the first failed write with status 1; files already written are kept.
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "decoration_art: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
