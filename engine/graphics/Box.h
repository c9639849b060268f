#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

/// An upright rectangle by its edges, for growing and cutting. It starts out empty.
struct Box {
    static constexpr double far = std::numeric_limits<double>::max();

    double left = far, bottom = far, right = -far, top = -far;

    static Box of(const Rect& rect) { return Box().with(rect.origin).with({rect.right(), rect.top()}); }

    bool operator==(const Box&) const = default;
    bool isEmpty() const { return !(left < right && bottom < top); }
    Rect toRect() const { return isEmpty() ? Rect() : Rect(left, bottom, right - left, top - bottom); }

    Box with(Vec2 point) const { return *this | Box{point.x, point.y, point.x, point.y}; }
    Box operator|(const Box& other) const
    {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    Box operator&(const Box& other) const
    {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }

    /// The pixels whose middles lie inside.
    Box rounded() const { return {std::round(left), std::round(bottom), std::round(right), std::round(top)}; }
    /// The pixels that it touches.
    Box roundedOut() const { return {std::floor(left), std::floor(bottom), std::ceil(right), std::ceil(top)}; }
};

} // namespace engine
