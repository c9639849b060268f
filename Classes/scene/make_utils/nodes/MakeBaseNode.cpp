/*
 * Lets the player carry a kitchen tool to a point and then pour by tilting the device or tapping.
 * Each phase works through components that are attached when it starts and removed when it ends.
 * The accelerometer is shared, so a count of waiting tools decides when it is switched off.
 */
#include "scene/make_utils/nodes/MakeBaseNode.h"

#include "component/makeComponent/basicComponent/ComponentAccelerateRotate.h"

namespace game {
namespace {

int toolsAwaitingPour = 0; // they share the accelerometer

} // namespace

MakeBaseNode::~MakeBaseNode()
{
    // A tool destroyed while it waits must still leave the count, or the accelerometer would stay
    // on.
    stopAwaitingPour();
}

void MakeBaseNode::retire()
{
    if (touchComponent)
        touchComponent->setEnableMove(false);
    removeComponent(std::exchange(touchComponent, nullptr).get());
    stopAwaitingPour();
}

Sprite* MakeBaseNode::addMainPicture(const std::string& path)
{
    auto* picture = add<Sprite>({0, 0}, 1, path);
    mainContent = picture;
    return picture;
}

Sprite* MakeBaseNode::addOptionalPicture(const std::string& path, int z)
{
    return path.empty() ? nullptr : add<Sprite>({0, 0}, z, path);
}

void MakeBaseNode::letPlayerCarryTo(Vec2 worldPoint, Callback<> onArrival)
{
    // Home is wherever the tool stands at this call, so it should be at rest.
    homePosition = getPosition();
    removeComponent(touchComponent.get());
    touchComponent = attach<ComponentTouchMoveToTarget>(worldPoint);
    touchComponent->setMaxDistanceForMoveToTarget(moveToTargetTriggerDistance);
    touchComponent->onMoveToTargetDone = std::move(onArrival);
    touchComponent->start();
}

// Call this after `letPlayerCarryTo`, which attaches the component used here; a further call of
// that drops these handlers with the old component.
void MakeBaseNode::growWhileHeld(Callback<> onGrab)
{
    touchComponent->onBegan = [this, onGrab = std::move(onGrab)](const Touch&) {
        onGrab();
        run(scaleTo(0.3, 1.2));
    };
    touchComponent->onEnded = [this](const Touch&) { run(scaleTo(0.3, 1)); };
}

void MakeBaseNode::awaitPour(double tiltAngle, Callback<> pour)
{
    stopAwaitingPour();
    const Callback<> pourOnce = [this, pour = std::move(pour)] {
        stopAwaitingPour();
        pour();
    };
    awaitingPour = true;
    ++toolsAwaitingPour;
    events().setAccelerometerEnabled(true);
    auto* tilt = attach<ComponentAccelerateRotate>(tiltAngle);
    tilt->onFinished = pourOnce;
    tilt->start();
    tiltComponent = tilt;
    tapComponent = ComponentTouchMove::attachDetector(this);
    tapComponent->onEnded = [pourOnce](const Touch&) { pourOnce(); };
}

void MakeBaseNode::stopAwaitingPour()
{
    // The flag lets each wait lower the count just once, so calling this without a wait is
    // harmless.
    if (!std::exchange(awaitingPour, false))
        return;
    removeComponent(std::exchange(tiltComponent, nullptr).get());
    removeComponent(std::exchange(tapComponent, nullptr).get());
    if (--toolsAwaitingPour == 0)
        events().setAccelerometerEnabled(false);
}

void MakeBaseNode::tipTo(double angle, Callback<> tipped)
{
    // The tilt must let go first, or it would turn the tool against the rotation below.
    stopAwaitingPour();
    stopAllActions();
    run(sequence(rotateTo(0.5, angle), call(std::move(tipped))));
}

} // namespace game
