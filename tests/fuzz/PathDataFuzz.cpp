// Path text as the clipboard or a file hands it over (bytes as Latin-1): whatever the reader
// gives is finite and bounded, and writing it gives text that reads back to the same shape.
#include "FuzzCheck.h"
#include "scene/PathData.h"

#include <cmath>

namespace {

// The reader's bounds.
constexpr double kMaxCoordinate = 1e6;
constexpr int kMaxElements = 1 << 18;
// Text the reader takes back: written paths within its length bound.
constexpr qsizetype kMaxRereadText = qsizetype{1} << 20;

bool near(const QRectF& a, const QRectF& b) {
    const double tolerance = 0.002;
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QPainterPath path = readPathData(text);
    fuzz::Require(path.elementCount() <= kMaxElements + 16, "more elements than the bound");
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        fuzz::Require(std::abs(e.x) <= kMaxCoordinate && std::abs(e.y) <= kMaxCoordinate,
                      "a point that is not a number or out of bounds");
    }
    const QString written = writePathData(path);
    if (path.elementCount() == 0 || written.size() > kMaxRereadText) return 0;
    const QPainterPath back = readPathData(written);
    fuzz::Require(near(back.controlPointRect(), path.controlPointRect()),
                  "the written path reads back to another shape");
    return 0;
}
