#pragma once

#include "engine/graphics/Renderer.h"

#include <vector>

namespace engine {

/// One moment of a page that is turned by its lower right corner. The page lies flat up to a slanting line, rolls
/// round a cylinder there, and comes back over itself with its paper back showing.
class PageCurl {
public:
    /// `lift` runs from 0, lying flat, to 1, gone past the left edge.
    PageCurl(Size pageSize, double lift);

    /// Around the part of the page's front that can be seen.
    Rect getFrontBounds() const;
    /// Around the part of what lies beneath that can be seen.
    Rect getUncoveredBounds() const;

    /// `front` shows the whole page, with rows from the bottom up.
    void draw(Renderer& renderer, const Transform& transform, Texture* front) const;

private:
    using Polygon = std::vector<Vec2>;

    /// How far along the page a point lies beyond the line where the roll begins.
    double distanceOf(Vec2 point) const;
    double angleOf(Vec2 point) const;
    Polygon bandOfPage(double from, double to) const;
    double edgeOfSlice(int slice) const;
    /// A quarter turn of the roll, in slices thin enough to look round.
    std::vector<Polygon> slicesOfQuarter(int quarter) const;
    Vec2 bend(Vec2 point) const;
    Polygon outlineOfBack() const;

    void drawCastShadow(Renderer& renderer, const Transform& transform) const;
    void drawFront(Renderer& renderer, const Transform& transform, Texture* front) const;
    void drawBack(Renderer& renderer, const Transform& transform) const;

    Size size;
    Vec2 direction; ///< across the roll, towards the lifted corner
    double radius;
    double rollStart; ///< along `direction`
    double shadowStrength;
};

} // namespace engine
