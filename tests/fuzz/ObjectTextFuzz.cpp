// Object text as a paste from the clipboard hands it over (bytes as UTF-8), with every kind
// of object known: an object read from it writes text that reads back.
#include "FuzzCheck.h"
#include "scene/SceneText.h"

#include <QGuiApplication>
#include <cstdlib>

namespace {

// Text objects need fonts, and so an application; one for the whole run.
void prepare() {
    static int argc = 1;
    static char name[] = "fuzz_objecttext";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    static const bool prepared = (prepare(), true);
    (void)prepared;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::unique_ptr<SceneObject> object = readObjectText(text);
    if (!object) return 0;
    fuzz::Require(readObjectText(writeObjectText(*object)) != nullptr,
                  "an object read from text writes text that does not read back");
    return 0;
}
