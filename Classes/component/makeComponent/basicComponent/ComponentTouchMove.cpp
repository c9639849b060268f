/*
 * Lets a finger drag the owner and tells clicks from drags by the distance moved. A touch on the
 * owner or its descendants resets that distance and takes the lead. Movements add to it, and past
 * `minDistanceForMoveStart` the owner is shifted along. Lifting the finger reports the end, and
 * also a click if the limit was never passed.
 */
#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

#include <algorithm>

namespace game {

ComponentTouchMove::ComponentTouchMove()
{
    setName("ComponentTouchMove");
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touchListener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
}

ComponentTouchMove* ComponentTouchMove::attachDetector(Node* node)
{
    auto* detector = node->attach<ComponentTouchMove>();
    // The node then reports touches and clicks but is not dragged.
    detector->setIsCanMove(false);
    return detector;
}

bool ComponentTouchMove::isTouchInRecursionChildren(const Node* node, const Touch& touch)
{
    // Only the node asked about can fail this, since children have a parent. The search goes to
    // any depth, so a child that sticks out of its parent's box can be hit too.
    if (!node || !node->getParent())
        return false;
    const auto& children = node->getChildren();
    return node->boxContains(touch.location) ||
           std::any_of(children.begin(), children.end(),
                       [&touch](const Node* child) { return isTouchInRecursionChildren(child, touch); });
}

void ComponentTouchMove::onAdd()
{
    // Overwrites an area set before the component was added.
    moveArea = director().getVisibleRect();
    touchListener->swallows = true;
    touchListener->attachTo(getOwner());
}

void ComponentTouchMove::pause()
{
    isPaused = true;
    touchListener->swallows = false;
}

void ComponentTouchMove::resume()
{
    isPaused = false;
    touchListener->swallows = true;
}

void ComponentTouchMove::stop()
{
    touchListener->detach();
}

void ComponentTouchMove::setBackToOriginal(bool returns, Vec2 point)
{
    isBackToOriginal = returns;
    originalPoint = point;
}

void ComponentTouchMove::back(const Callback<>& arrived)
{
    // If returning is switched off or there is no owner, `arrived` is not called.
    if (isBackToOriginal && getOwner())
        getOwner()->run(sequence(moveTo(0.3, originalPoint), call(arrived)));
}

bool ComponentTouchMove::onTouchBegan(const Touch& touch)
{
    // A second finger elsewhere on the screen must not turn a drag in progress into a click.
    if (!isEnabled() || !isTouchInRecursionChildren(getOwner(), touch))
        return false;
    movedDistance = 0;
    leadingFinger = touch.id;
    onBegan(touch);
    return true;
}

void ComponentTouchMove::onTouchMoved(const Touch& touch)
{
    if (!isFollowing())
        return;
    // Sums the path, not the distance from the start: 3 points right and 3 back make 6. Movement
    // before the limit is passed is not applied to the owner.
    movedDistance += touch.delta().length();
    if (isCanMove && movedDistance > minDistanceForMoveStart)
        dragOwner(touch);
    onMoved(touch);
}

void ComponentTouchMove::onTouchEnded(const Touch& touch)
{
    // Done before the check so that the lead is freed even when the end is not reported; otherwise
    // `dragOwner` would go on ignoring other fingers.
    letGo(touch);
    if (!isFollowing())
        return;
    onEnded(touch);
    if (movedDistance <= minDistanceForMoveStart)
        onClick(touch);
}

void ComponentTouchMove::onTouchCancelled(const Touch& touch)
{
    letGo(touch);
    if (isFollowing())
        onCancelled(touch);
}

void ComponentTouchMove::dragOwner(const Touch& touch)
{
    Node* dragged = getOwner();
    // With nobody leading, any finger passes and takes the lead below, so one that is still down
    // can carry on the drag after the leader lifts.
    if (!dragged || !dragged->getParent() || leadingFinger.value_or(touch.id) != touch.id)
        return;
    leadingFinger = touch.id;
    // A step that would leave the area is refused whole, not shortened: with the edge at 100, an
    // anchor at 98 and a movement of 5 stays at 98.
    if (!isRestrictMoveArea || moveArea.contains(dragged->getAnchorInWorld() + touch.delta()))
        dragged->setPosition(dragged->getPosition() + touch.delta());
}

void ComponentTouchMove::letGo(const Touch& touch)
{
    if (leadingFinger == touch.id)
        leadingFinger.reset();
}

} // namespace game
