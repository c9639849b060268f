/*
 * Adds up distance or time while the spoon's working point is inside the effective area, and
 * reports the total as a percentage. In distance mode each touch movement adds to the total. In
 * time mode movements only pause or resume a timer, whose ticks do the counting. Totals carry over
 * from one touch to the next.
 */
#include "component/makeComponent/basicComponent/ComponentMixer.h"

#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

namespace game {

ComponentMixer::ComponentMixer()
{
    setName("ComponentMixer");
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch&) { onTouchMoved(); };
    touchListener->onEnded = touchListener->onCancelled = [this](const Touch&) { onTouchEnded(); };
}

void ComponentMixer::start()
{
    if (getOwner())
        touchListener->attachAt(-1); // ahead of the drag that moves the spoon and swallows the touch
}

void ComponentMixer::stop()
{
    touchListener->enabled = false;
    timer.stop();
}

void ComponentMixer::onRemove()
{
    touchListener->detach();
    timer.stop();
}

bool ComponentMixer::isOwnerInEffectArea() const
{
    const Node* spoon = getOwner();
    return spoon && effectiveArea.contains(spoon->toWorld(spoon->getAnchorInPoints() + effectLocalPosition));
}

bool ComponentMixer::onTouchBegan(const Touch& touch)
{
    const bool hit = getOwner()->isRunning() && ComponentTouchMove::isTouchInRecursionChildren(getOwner(), touch);
    if (hit && mixerType == kByTime)
        timer.start(0.1, [this](double seconds) { timerSchedule(seconds); });
    lastPosition = getOwner()->getPosition();
    return hit;
}

void ComponentMixer::onTouchMoved()
{
    const Vec2 position = getOwner()->getPosition();
    if (!isOwnerInEffectArea()) {
        // Following the spoon outside the area keeps the way travelled there from counting when it
        // comes back.
        lastPosition = position;
        timer.pause();
    } else if (mixerType == kByTime) {
        timer.resume();
    } else {
        // `lastPosition` stays put inside the area: a spoon seen 10 and then 20 points from it
        // adds 10 + 20 = 30.
        movedLength += position.distanceTo(lastPosition);
        computeCompleteAndCallback();
    }
}

void ComponentMixer::onTouchEnded()
{
    timer.stop();
    onRelease();
}

void ComponentMixer::timerSchedule(double seconds)
{
    elapsedTime += seconds;
    computeCompleteAndCallback();
}

void ComponentMixer::computeCompleteAndCallback()
{
    if (!onProgress)
        return;
    const double stirred = mixerType == kByTime ? elapsedTime : movedLength;
    // With 5000 to reach, 1250 gives 25. The comparison caps the result at 100 and also avoids a
    // division by zero when `mixDoneLength` is 0.
    mixPercent = stirred < mixDoneLength ? 100 * stirred / mixDoneLength : 100;
    onProgress(mixPercent);
    if (mixPercent > 99.9)
        stop();
}

} // namespace game
