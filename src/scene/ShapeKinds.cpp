/*
 * Registers each shape kind with readObjectText's kind table, pairing the name an instance reports
 * with a factory that makes a fresh default object of that type.
 */
#include "scene/ShapeKinds.h"

#include "scene/ArrowObject.h"
#include "scene/EllipseObject.h"
#include "scene/PathObject.h"
#include "scene/RectangleObject.h"
#include "scene/SceneText.h"
#include "scene/SoftRectangleObject.h"
#include "scene/TextObject.h"

namespace ornell {
namespace {

// A temporary default object is built only to ask its kind name, so the registered name is always
// the one the type itself reports.
template <typename Kind> void registerKind() {
    registerObjectKind(Kind().kind(), [] { return std::make_unique<Kind>(); });
}

} // namespace

void registerShapeKinds() {
    registerKind<TextObject>();
    registerKind<RectangleObject>();
    registerKind<SoftRectangleObject>();
    registerKind<EllipseObject>();
    registerKind<LineObject>();
    registerKind<ArrowObject>();
    registerKind<PathObject>();
}

} // namespace ornell
