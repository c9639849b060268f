#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

/// Bits for each channel of the drawing surface.
struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0, depthBits = 0, stencilBits = 8;
};

/// Maps the game's points onto the host's drawing surface.
class View final : public Object {
public:
    explicit View(std::string viewName);

    /// What the host is asked for when it makes the drawing surface.
    static inline ContextAttributes contextAttributes;

    const std::string& getName() const { return name; }
    /// The surface's present size in pixels.
    Size getFrameSize() const;
    /// The size of the visible area in points; the frame size until it is set. Its origin is (0, 0).
    Size getDesignResolution() const { return designResolution; }
    void setDesignResolution(Size points) { designResolution = points; }

    /// The pixels that show the visible area: as large as its proportions allow, and centred.
    Rect getViewport() const;
    /// From a pixel, counted from the surface's top left, to a point; and back.
    Vec2 toPoints(Vec2 pixel) const;
    Vec2 toPixels(Vec2 point) const;

private:
    std::string name;
    Size designResolution;
};

} // namespace engine
