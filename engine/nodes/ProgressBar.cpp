/*
 * Turns the percentage into a rectangle of shares and has the held sprite draw that part under the
 * bar's own transform, tinted by both.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(Sprite* picture) : sprite(picture)
{
    setAnchor({0.5, 0.5});
    if (picture)
        Node::setContentSize(picture->getContentSize());
}

void ProgressBar::setPercentage(double value)
{
    percentage = std::clamp(value, 0.0, 100.0);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state)
{
    if (!sprite)
        return;
    const double done = percentage / 100;
    const Size shown{mix(1.0, done, changeRate.x), mix(1.0, done, changeRate.y)};
    // At 25 percent, with change rate {1, 0} and the default midpoint, shown is {0.25, 1} and
    // corner {0.375, 0}.
    const Vec2 corner{midpoint.x * (1 - shown.width), midpoint.y * (1 - shown.height)};
    sprite->drawPart(renderer, {state.transform, state.tint * ColorF::of(sprite->getColor())}, {corner, shown});
}

} // namespace engine
