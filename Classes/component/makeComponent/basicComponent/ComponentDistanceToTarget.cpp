/*
 * Samples the owner's anchor in world coordinates on a timer and hands each result to
 * `onDistance`. The kind of target chosen at construction decides what is measured.
 */
#include "component/makeComponent/basicComponent/ComponentDistanceToTarget.h"

namespace game {

ComponentDistanceToTarget::ComponentDistanceToTarget(Vec2 targetPoint) : target(targetPoint)
{
    setName("ComponentDistanceToTarget");
}

ComponentDistanceToTarget::ComponentDistanceToTarget(const Rect& targetRect) : ComponentDistanceToTarget(Vec2())
{
    target = targetRect;
}

void ComponentDistanceToTarget::start()
{
    timer.start(0.05, [this](double) { measure(); });
}

void ComponentDistanceToTarget::measure()
{
    if (!getOwner())
        return;
    const Vec2 anchor = getOwner()->getAnchorInWorld();
    // For a point target of (3, 4), an anchor at the origin measures 5.
    if (const auto* area = std::get_if<Rect>(&target))
        currentDis = area->contains(anchor) ? 1 : 0;
    else
        currentDis = anchor.distanceTo(std::get<Vec2>(target));
    onDistance(currentDis);
}

} // namespace game
