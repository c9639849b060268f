/*
 * Attaches two helpers to the owner, one that measures the distance to the target and one that
 * drags, and lets the drag's callbacks decide what follows. `heldTouch` is set while a drag is
 * under way, and `backAction` while the owner glides back. Reaching the target removes both
 * helpers before the final glide.
 */
#include "component/makeComponent/combinedComponent/ComponentTouchMoveToTarget.h"

namespace game {
namespace {

constexpr double glideTime = 0.3;

} // namespace

ComponentTouchMoveToTarget::ComponentTouchMoveToTarget(Vec2 worldPoint) : targetPointWorld(worldPoint)
{
    setName("ComponentTouchMoveToTarget");
}

void ComponentTouchMoveToTarget::start()
{
    if (!getOwner())
        return;
    // Clears the helpers of an earlier start, which would otherwise go on reporting beside the new
    // ones.
    removeInnerComponents();
    backToPointLocal = getOwner()->getPosition();
    distanceComponent = getOwner()->attach<ComponentDistanceToTarget>(targetPointWorld);
    distanceComponent->start();
    touchMoveComponent = getOwner()->attach<ComponentTouchMove>();
    touchMoveComponent->onBegan = [this](const Touch& touch) { dragBegan(touch); };
    touchMoveComponent->onMoved = [this](const Touch& touch) { dragMoved(touch); };
    touchMoveComponent->onEnded = [this](const Touch& touch) { dragEnded(touch, true); };
    touchMoveComponent->onCancelled = [this](const Touch& touch) { dragEnded(touch, false); };
}

void ComponentTouchMoveToTarget::pause()
{
    if (touchMoveComponent)
        touchMoveComponent->pause();
    // The paused helper will not report the end of this touch, so the drag is ended here.
    interruptDrag();
}

void ComponentTouchMoveToTarget::resume()
{
    if (touchMoveComponent)
        touchMoveComponent->resume();
}

void ComponentTouchMoveToTarget::setEnableMove(bool value)
{
    if (touchMoveComponent)
        touchMoveComponent->setEnabled(value);
    if (!value)
        interruptDrag();
}

void ComponentTouchMoveToTarget::dragBegan(const Touch& touch)
{
    heldTouch = touch;
    onBegan(touch);
}

void ComponentTouchMoveToTarget::dragMoved(const Touch& touch)
{
    heldTouch = touch;
    if (whenMoveToTarget == kWhileMoving && isNearTarget())
        snap();
    onMoved(touch);
}

void ComponentTouchMoveToTarget::dragEnded(const Touch& touch, bool maySnap)
{
    // Forgotten before any callback runs, so a handler of `onEnded` that pauses the component does
    // not end the same drag twice.
    heldTouch.reset();
    if (whenMoveToTarget == kAtTouchEnd) {
        if (maySnap && isNearTarget())
            snap();
        else
            doBackToAction();
    }
    onEnded(touch);
}

void ComponentTouchMoveToTarget::interruptDrag()
{
    // Works on a copy, because `dragEnded` clears `heldTouch` and still passes the touch to
    // `onEnded` afterwards.
    if (const std::optional<Touch> touch = heldTouch)
        dragEnded(*touch, false);
}

bool ComponentTouchMoveToTarget::isNearTarget() const
{
    // With a limit of 100, a distance of 99.9 is near and 100 is not.
    return distanceComponent && distanceComponent->getCurrentDis() < maxDistanceForMoveToTarget;
}

void ComponentTouchMoveToTarget::snap()
{
    logDebug("%s dis:%.2f", __FILE_NAME__, distanceComponent->getCurrentDis());
    // The drag helper goes first, so that the finger cannot pull against the glide.
    removeInnerComponents();
    doMoveToTarget();
}

void ComponentTouchMoveToTarget::doMoveToTarget()
{
    Node* const tool = getOwner();
    if (!tool || !tool->getParent())
        return;
    tool->stopAction(std::exchange(backAction, nullptr)); // caught on its way home
    const Node& space = *tool->getParent();
    // The offset is taken from the anchor, in the parent's space, so the anchor is what lands on
    // the target. If the target converts to (300, 200) and the anchor to (260, 230), the owner
    // moves by (40, -30).
    tool->run(sequence(moveBy(glideTime, space.toLocal(targetPointWorld) - space.toLocal(tool->getAnchorInWorld())),
                       whileAttached([this] { onMoveToTargetDone(); })));
}

void ComponentTouchMoveToTarget::doBackToAction()
{
    // A return already under way is left to finish, so two glides never compete and `backToDone`
    // is not called twice for one return.
    if (getOwner() && backToPointLocal && !isBackActionRunning())
        backAction =
            getOwner()->run(sequence(moveTo(glideTime, *backToPointLocal), whileAttached([this] { backToDone(); })));
}

void ComponentTouchMoveToTarget::removeInnerComponents()
{
    heldTouch.reset();
    getOwner()->removeComponent(std::exchange(distanceComponent, nullptr).get());
    getOwner()->removeComponent(std::exchange(touchMoveComponent, nullptr).get());
}

} // namespace game
