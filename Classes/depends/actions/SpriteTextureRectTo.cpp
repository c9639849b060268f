/*
 * Moves a sprite's texture rectangle towards an end rectangle by adding a growing share of the
 * difference. The difference is fixed at the start, while each update first takes in whatever
 * others did to the rectangle since the last one.
 */
#include "depends/actions/SpriteTextureRectTo.h"

namespace game {
namespace {

/// `rect + factor * other`, for origin and size alike.
Rect added(const Rect& rect, const Rect& other, double factor = 1)
{
    const Size growth = other.size * factor;
    return {rect.origin + other.origin * factor, {rect.size.width + growth.width, rect.size.height + growth.height}};
}

Rect difference(const Rect& rect, const Rect& other)
{
    return added(rect, other, -1);
}

} // namespace

void SpriteTextureRectTo::initWithDuration(double seconds, const Rect& rect)
{
    setDuration(seconds);
    endRect = rect;
}

void SpriteTextureRectTo::startWithTarget(Node* node)
{
    Action::startWithTarget(node);
    const auto* sprite = dynamic_cast<Sprite*>(node);
    if (expect(sprite != nullptr, "only a sprite has a texture rectangle"))
        deltaRect = difference(endRect, sprite->getTextureRect());
    startRect = previousRect = {};
}

void SpriteTextureRectTo::update(double progress)
{
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite)
        return;
    // On the first update both rectangles are empty, so this yields the current one. Later it adds
    // only foreign changes: going from x = 10 to 50, a push from 30 to 35 halfway makes the start
    // 15 and the end 55.
    startRect = added(startRect, difference(sprite->getTextureRect(), previousRect));
    const Rect rect = added(startRect, deltaRect, progress);
    logDebug("%f, %f, %f, %f", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    sprite->setTextureRect(rect);
    previousRect = rect;
}

} // namespace game
