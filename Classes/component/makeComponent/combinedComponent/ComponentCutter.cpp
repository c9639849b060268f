/*
 * Cuts either with one prepared sequence of strokes or by sawing on a timer. In the second case
 * the finger never moves the knife itself: it shifts `dragTargetPoint`, and the ticks bring the
 * knife down after it until the depth is reached. `setTargetWorldPoint` puts a drag to the
 * starting place before either mode.
 */
#include "component/makeComponent/combinedComponent/ComponentCutter.h"

#include <algorithm>
#include <cmath>

namespace game {

ComponentCutter::_cutModeDragConfig::_cutModeDragConfig(double depth, double angle, double downOffset, double stroke,
                                                        double step)
    : cutDepth(depth), toolOffsetAngle(angle), downAngleOffset(downOffset), strokeLength(stroke), stepPerTick(step)
{
    expect(angle > 10 && angle < 80, "道具偏移角度不在范围(10.0, 80.0)内!");
    // Keeps the strokes to the right below 90 degrees from the horizontal; beyond that the tangent
    // changes sign and they would rise.
    expect(downOffset < angle, "角度设置有误!");
}

void ComponentCutter::start()
{
    if (!getOwner())
        return;
    if (cutMode == kCutModeAuto)
        doAutoCut();
    else
        doDragCut();
}

void ComponentCutter::setTargetWorldPoint(Vec2 point, double triggerDistance)
{
    if (!getOwner())
        return;
    getOwner()->removeComponent(targetComponent.get());
    targetComponent = getOwner()->attach<ComponentTouchMoveToTarget>(point);
    targetComponent->setMaxDistanceForMoveToTarget(triggerDistance);
    targetComponent->start();
    // Setting this after `start` is soon enough, because arrival is reported only at the end of a
    // later glide.
    targetComponent->onMoveToTargetDone = [this] {
        onArrived();
        start();
    };
}

void ComponentCutter::onRemove()
{
    stopSawing();
    getOwner()->removeComponent(targetComponent.get());
}

void ComponentCutter::doAutoCut()
{
    const auto [distance, duration, count] = autoCutConfig;
    std::vector<Action*> strokes;
    strokes.reserve(std::max(count, 0));
    // Even strokes go down and odd ones up, so an odd count ends one stroke lower: five of 50
    // finish 50 below the start.
    for (int stroke = 0; stroke < count; ++stroke)
        strokes.push_back(moveBy(duration, {0, stroke % 2 == 0 ? -distance : distance}));
    getOwner()->run(sequence(sequence(strokes), whileAttached([this] { onCutDone(); })));
}

void ComponentCutter::doDragCut()
{
    // The target begins level with the knife, so the ticks idle until the finger pulls down.
    cutStartPoint = dragTargetPoint = getOwner()->getPosition();
    sawingRight = false;
    strokeTravel = 0;
    sawTimer.start(1.0 / 60, [this](double) { dragCut(); });
    addTouchEventListener();
}

void ComponentCutter::dragCut()
{
    Node& knife = *getOwner();
    // Only the height is compared, so sideways finger movement has no effect.
    if (knife.getPosition().y <= dragTargetPoint.y) {
        onCutIdle();
        return;
    }
    const Vec2 step = sawingStep();
    knife.setPosition(knife.getPosition() + step);
    if (cutStartPoint.y - knife.getPosition().y >= dragCutConfig.cutDepth) {
        // Sawing ends before the report, so a handler may call `start` again without having the
        // new cut stopped.
        stopSawing();
        onCutDone();
        return;
    }
    strokeTravel += std::abs(step.x);
    if (strokeTravel >= dragCutConfig.strokeLength) {
        sawingRight = !sawingRight;
        strokeTravel = 0;
    }
    onCutting();
}

/// Up and to the left, then more steeply down and to the right.
Vec2 ComponentCutter::sawingStep() const
{
    // The defaults give 70 degrees to the left and 80 to the right. At 0.5 a tick, 20 ticks to the
    // left rise about 27 and 20 to the right fall about 57, a net descent of about 29.
    const double angle = 90 - dragCutConfig.toolOffsetAngle + (sawingRight ? dragCutConfig.downAngleOffset : 0);
    return Vec2(1, -std::tan(toRadians(angle))) * (sawingRight ? 1 : -1) * dragCutConfig.stepPerTick;
}

void ComponentCutter::stopSawing()
{
    sawTimer.stop();
    removeTouchEventListener();
}

void ComponentCutter::addTouchEventListener()
{
    // Starting again while sawing keeps the one listener, so a finger's movement is not added
    // twice.
    if (touchListener)
        return;
    touchListener = create<TouchListener>();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return getOwner()->boxContains(touch.location); };
    touchListener->onMoved = [this](const Touch& touch) { dragTargetPoint += touch.delta(); };
    touchListener->attachTo(getOwner());
}

void ComponentCutter::removeTouchEventListener()
{
    if (touchListener)
        std::exchange(touchListener, nullptr)->detach();
}

} // namespace game
