#pragma once

#include "dialogs/SelectionShapes.h"
#include "raster/Bitmap32.h"

#include <cstdint>

namespace ornell {

// Keeps one region of a picture sharp and blurs the rest, with a soft transition where the
// region's mask is feathered. The blurred picture is made once per kind or radius, so that
// placing the region only feathers the mask and mixes.
class BackgroundBlur {
public:
    enum class Kind : std::uint8_t { Fast = 1, Gaussian = 2, Motion = 3 };

    // A copy of `picture` becomes the source, blurred at the current settings.
    void load(const Bitmap32& picture);
    // Each blurs again only when the setting changes; radii below 1 are ignored.
    void setKind(Kind kind);
    void setBlurRadius(double radius);
    void setFeatherRadius(double radius);
    void setShape(SelectionShape shape) { m_shape = shape; }

    Kind kind() const { return m_kind; }
    SelectionShape shape() const { return m_shape; }
    double blurRadius() const { return m_blurRadius; }
    double featherRadius() const { return m_featherRadius; }
    const Bitmap32& blurred() const { return m_blurred; }

    // `target` := the source, sharp inside the shape between the two corners (in any
    // order), blurred outside, mixed by the feathered mask; alpha from the source.
    void apply(Bitmap32& target, Point corner1, Point corner2) const;

    // The feathered mask of the shape between the corners, at the source's size.
    Bitmap32 featheredMask(Point corner1, Point corner2) const;

private:
    void blur();

    Bitmap32 m_source;
    Bitmap32 m_blurred;
    Kind m_kind = Kind::Fast;
    SelectionShape m_shape = SelectionShape::Ellipse;
    double m_blurRadius = 5.0;
    double m_featherRadius = 5.0;
};

} // namespace ornell
