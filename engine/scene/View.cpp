/*
 * Fits the design area into the surface with one scale for both directions, and converts positions
 * either way through the resulting viewport.
 */
#include "engine/scene/View.h"

#include "engine/host/Host.h"

#include <algorithm>
#include <cmath>

namespace engine {

View::View(std::string viewName) : name(std::move(viewName)), designResolution(getFrameSize()) {}

Size View::getFrameSize() const
{
    return host().getSurfaceSize();
}

Rect View::getViewport() const
{
    const Size frame = getFrameSize();
    // The smaller ratio wins, so nothing is cut off. A 960 by 640 design on a 1920 by 1080 surface
    // has scale 1.6875 and a viewport of 1620 by 1080, starting at x = 150.
    const double scale = std::min(frame.width / designResolution.width, frame.height / designResolution.height);
    // At least one pixel, because toPoints divides by this size.
    const double width = std::max(1.0, std::round(designResolution.width * scale));
    const double height = std::max(1.0, std::round(designResolution.height * scale));
    return {std::floor((frame.width - width) / 2), std::floor((frame.height - height) / 2), width, height};
}

Vec2 View::toPoints(Vec2 pixel) const
{
    const Rect viewport = getViewport();
    // Pixels count down from the top and points up from the bottom, hence the flip. The ratios
    // come from the rounded viewport, so that toPixels is the exact reverse.
    return {(pixel.x - viewport.left()) * (designResolution.width / viewport.size.width),
            (getFrameSize().height - pixel.y - viewport.bottom()) * (designResolution.height / viewport.size.height)};
}

Vec2 View::toPixels(Vec2 point) const
{
    const Rect viewport = getViewport();
    return {viewport.left() + point.x * (viewport.size.width / designResolution.width),
            getFrameSize().height - viewport.bottom() - point.y * (viewport.size.height / designResolution.height)};
}

} // namespace engine
