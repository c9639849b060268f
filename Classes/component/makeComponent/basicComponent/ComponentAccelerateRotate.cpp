/*
 * Turns readings of the accelerometer's x axis into a rotation of the owner. `start` fixes the
 * bounds and attaches the listener, which then feeds `follow` until the end rotation is reached.
 */
#include "component/makeComponent/basicComponent/ComponentAccelerateRotate.h"

#include <algorithm>
#include <cmath>

namespace game {

ComponentAccelerateRotate::ComponentAccelerateRotate(double endDegrees) : endRotation(endDegrees)
{
    setName("ComponentAccelerateRotate");
    logDebug("name:%s", getName().c_str());
    accelerationListener->onAcceleration = [this](const Acceleration& acceleration) { follow(acceleration); };
}

void ComponentAccelerateRotate::start()
{
    if (!getOwner())
        return;
    // The bounds need the configured start value, so they are taken before the owner's rotation
    // overwrites it.
    rotationLowerBound = std::min(startRotation, endRotation);
    rotationUpperBound = std::max(startRotation, endRotation);
    startRotation = getOwner()->getRotation();
    accelerationListener->attachTo(getOwner());
    resume();
}

void ComponentAccelerateRotate::follow(const Acceleration& acceleration)
{
    logDebug("_acclerateCall : x:%.2f, y:%.2f, z:%.2f", acceleration.x, acceleration.y, acceleration.z);
    // From 0 with bounds 0 and 90, x = 0.5 gives 45, while x = 2 gives 180 and is clamped to 90.
    const double rotation = std::clamp(startRotation + acceleration.x * 90, rotationLowerBound, rotationUpperBound);
    const bool finished = std::abs(rotation - endRotation) <= deviationRotation;
    getOwner()->setRotation(finished ? endRotation : rotation);
    if (finished) {
        stop();
        onFinished();
    }
}

} // namespace game
