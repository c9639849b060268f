/*
 * Fits the design area into the screen and converts coordinates. `setupVisibleRect` has to run
 * first, because it works out the offset that the conversions use and gives the view its
 * resolution. `getPosition` and `setPosition` read a coordinate as a distance from the flagged
 * edge, whereas the adapted methods take a design point and shift it along with that edge. The
 * overloads for vectors overwrite their elements.
 */
#include "depends/layout/CMVisibleRect.h"

#include <algorithm>

namespace game {

void CMVisibleRect::setupVisibleRect(double designWidth, double designHeight)
{
    View* view = director().getView();
    designSize = {designWidth, designHeight};
    frameSize = view->getFrameSize();
    // The smaller ratio is the one at which the whole design area fits. A design of 800 by 600 on
    // a screen of 2000 by 1200 has ratios 2.5 and 2, so the scale is 2, the visible area is 1000
    // by 600 and the offset is (100, 0).
    const double fittingScale = std::min(frameSize.width / designWidth, frameSize.height / designHeight);
    realDesignScale = 1 / fittingScale;
    realDesignSize = {frameSize.width / fittingScale, frameSize.height / fittingScale};
    designOffset = realDesignSize.middle() - designSize.middle();
    view->setDesignResolution(realDesignSize);
}

Vec2 CMVisibleRect::getPosition(double x, double y, BorderType borderX, BorderType borderY)
{
    const Size visible = director().getVisibleSize();
    // `kBorderNone` wins over an edge given with it. A left flag needs no branch, since x already
    // counts from the left.
    if (borderX & kBorderNone)
        x += designOffset.x;
    else if (borderX & kBorderRight)
        x = visible.width - x;
    if (borderY & kBorderNone)
        y += designOffset.y;
    else if (borderY & kBorderTop)
        y = visible.height - y;
    return {x, y};
}

void CMVisibleRect::getPosition(std::vector<Vec2>& points, BorderType borderX, BorderType borderY)
{
    for (Vec2& point : points)
        point = getPosition(point.x, point.y, borderX, borderY);
}

void CMVisibleRect::setPosition(Node* node, double x, double y, BorderType borderX, BorderType borderY)
{
    // The second part is the largest position, not an extent. A node 100 wide, anchored at its
    // middle in a visible width of 1000, may lie from 50 to 950. With the right flag and x = 20 it
    // is put at 930, so its right edge is at 980, 20 from the screen's.
    const auto [lowest, highest] = getMoveRect(node);
    if (borderX & kBorderNone)
        x += designOffset.x;
    else if (borderX & kBorderLeft)
        x += lowest.x;
    else if (borderX & kBorderRight)
        x = highest.width - x;
    if (borderY & kBorderNone)
        y += designOffset.y;
    else if (borderY & kBorderBottom)
        y += lowest.y;
    else if (borderY & kBorderTop)
        y = highest.height - y;
    node->setPosition({x, y});
}

void CMVisibleRect::setPosition(Node* node, Vec2 point, BorderType borderX, BorderType borderY)
{
    setPosition(node, point.x, point.y, borderX, borderY);
}

Vec2 CMVisibleRect::getPositionAdapted(Vec2 point, BorderType borderX, BorderType borderY)
{
    // The point is first centred with the design area, then moved on to the flagged edge. With a
    // design width of 800, a visible width of 1000 and so an offset of 100, x = 700 becomes 800
    // without a flag, 700 with left and 900 with right, which is 100 from the right edge, as in
    // the design.
    point += designOffset;
    if (borderX & kBorderLeft)
        point.x -= designOffset.x;
    else if (borderX & kBorderRight)
        point.x += designOffset.x;
    if (borderY & kBorderTop)
        point.y += designOffset.y;
    else if (borderY & kBorderBottom)
        point.y -= designOffset.y;
    return point;
}

void CMVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType borderX, BorderType borderY)
{
    for (Vec2& point : points)
        point = getPositionAdapted(point, borderX, borderY);
}

void CMVisibleRect::setPositionAdapted(Node* node, double x, double y, BorderType borderX, BorderType borderY)
{
    setPositionAdapted(node, {x, y}, borderX, borderY);
}

void CMVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType borderX, BorderType borderY)
{
    node->setPosition(getPositionAdapted(point, borderX, borderY));
}

Rect CMVisibleRect::getRectAdapted(double x, double y, double width, double height, BorderType borderX,
                                   BorderType borderY)
{
    return getRectAdapted({x, y, width, height}, borderX, borderY);
}

Rect CMVisibleRect::getRectAdapted(const Rect& rect, BorderType borderX, BorderType borderY)
{
    // The size needs no conversion, as design and visible coordinates share one unit and differ by
    // a shift.
    return {getPositionAdapted(rect.origin, borderX, borderY), rect.size};
}

void CMVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType borderX, BorderType borderY)
{
    for (Rect& rect : rects)
        rect = getRectAdapted(rect, borderX, borderY);
}

Rect CMVisibleRect::getMoveRect(const Node* node)
{
    const Size visible = director().getVisibleSize();
    const Size size = node->getContentSize();
    const Vec2 anchor = node->getAnchor();
    return {size.width * anchor.x, size.height * anchor.y, visible.width - size.width * (1 - anchor.x),
            visible.height - size.height * (1 - anchor.y)};
}

} // namespace game
