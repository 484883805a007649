// Drawing objects as a paste in the draw-object window hands clipboard text over (bytes as
// UTF-8): the objects read write text that reads back the same, and they draw.
#include "FuzzCheck.h"
#include "dialogs/DrawObjectPaint.h"
#include "dialogs/DrawObjectText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<DrawObject> objects = readDrawObjects(text);
    if (objects.empty()) return 0;
    fuzz::Require(objects.size() <= kMaxDrawObjects, "more objects than the limit");
    fuzz::Require(readDrawObjects(writeDrawObjects(objects)) == objects,
                  "objects read from text write text that reads back otherwise");
    const Bitmap32 drawn = drawObjectsOnto(Bitmap32(16, 16, 0xFF808080), objects);
    fuzz::Require(drawn.Width() == 16 && drawn.Height() == 16, "drawing changed the size");
    return 0;
}
