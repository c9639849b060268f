/*
 * Moves and scales one child to follow the fingers. One touch goes to `pan`, more go to `pinch`,
 * which uses the first two. Both keep `contentOrigin` up to date, because a pinch moves the anchor
 * and the position alone then no longer tells where the content lies.
 */
#include "depends/component/scribble/ZoomLayer.h"

#include <algorithm>

namespace game {
namespace {

constexpr double smallestZoom = 1;
constexpr double largestZoom = 4;

/// From the lower-left corner of the node's box to its position.
Vec2 anchorOffset(const Node* node)
{
    const Size box = node->getBoundingBox().size;
    return {box.width * node->getAnchor().x, box.height * node->getAnchor().y};
}

} // namespace

bool ZoomLayer::init(Node* content)
{
    if (!expect(content != nullptr, "A zoom layer needs content"))
        return false;
    zoomContent = content;
    setContentSize(content->getContentSize());
    setIgnoresAnchor(false);
    content->setAnchor({0, 0});
    addChild(content);

    zoomListener = create<MultiTouchListener>();
    zoomListener->onBegan = [this](const std::vector<Touch>&) { zoomContent->userData = 1; };
    zoomListener->onMoved = [this](const std::vector<Touch>& touches) { touchesMoved(touches); };
    zoomListener->attachAt(1);
    return true;
}

void ZoomLayer::touchesMoved(const std::vector<Touch>& touches)
{
    zoomContent->userData = 0;
    if (touches.size() == 1)
        pan(touches[0].delta());
    else if (touches.size() > 1)
        pinch(touches[0], touches[1]);
}

void ZoomLayer::pan(Vec2 movement)
{
    const Vec2 offset = anchorOffset(zoomContent);
    contentOrigin = coveringOrigin(zoomContent->getPosition() + movement - offset);
    zoomContent->setPosition(contentOrigin + offset);
}

void ZoomLayer::pinch(const Touch& first, const Touch& second)
{
    const Size box = zoomContent->getBoundingBox().size;
    if (box.width <= 0 || box.height <= 0)
        return;
    const Vec2 held = toLocal((first.location + second.location) / 2) - contentOrigin;
    // Anchor and position move together, so the content stays put unless its corner had to be
    // clamped, and the scaling below happens about the pinched point.
    zoomContent->setAnchor({held.x / box.width, held.y / box.height});
    zoomContent->setPosition(coveringOrigin(contentOrigin) + held);

    if (const double before = first.previousLocation.distanceTo(second.previousLocation); before > 0) {
        // At scale 1.5, fingers going from 100 to 200 apart give 3; going to 300 would give 4.5,
        // which is held at 4.
        const double zoom = zoomContent->getScale() * first.location.distanceTo(second.location) / before;
        zoomContent->setScale(std::clamp(zoom, smallestZoom, largestZoom));
    }
    // Scaling has moved the corner, which is not clamped before the next pan or pinch.
    contentOrigin = zoomContent->getPosition() - anchorOffset(zoomContent);
}

Vec2 ZoomLayer::coveringOrigin(Vec2 origin) const
{
    const Size frame = zoomContent->getContentSize();
    const Size box = zoomContent->getBoundingBox().size;
    // With a frame of 100 and a box of 200 the corner may lie from -100 to 0, so 20 becomes 0 and
    // -150 becomes -100.
    return {std::max(std::min(origin.x, 0.0), frame.width - box.width),
            std::max(std::min(origin.y, 0.0), frame.height - box.height)};
}

} // namespace game
