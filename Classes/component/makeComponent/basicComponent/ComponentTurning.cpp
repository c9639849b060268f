/*
 * Measures each finger move as a signed angle around the owner's anchor and adds it to a running
 * total when its sign suits the direction. The total, not the owner's own rotation, is what
 * counts: every move while enabled writes it back, even when the step was refused.
 */
#include "component/makeComponent/basicComponent/ComponentTurning.h"

#include <cmath>

namespace game {

void ComponentTurning::onAdd()
{
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return getOwner()->boxContains(touch.location); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = touchListener->onCancelled = [this](const Touch&) { onTouchEnded(); };
    touchListener->attachTo(getOwner());
}

void ComponentTurning::onTouchMoved(const Touch& touch)
{
    if (!isEnabled())
        return;
    const Vec2 centre = getOwner()->getAnchorInWorld();
    const double theAngle = (touch.location - centre).angleTo(touch.previousLocation - centre);
    // With clockwise chosen and `onTurning` set, steps of 3, -2 and 0.5 bring the total to 3, 3
    // and 3.5, calling `onTurning(3)`, nothing, then `onTurnStop`.
    const bool accepted = direction == kTurningClockwise ? theAngle > 0 : theAngle < 0;
    if (accepted)
        _orignalRotate += theAngle;
    logDebug("%f theAngle", theAngle);
    logDebug("%f _orignalRotate", _orignalRotate);
    getOwner()->setRotation(_orignalRotate);
    if (accepted && onTurning && std::abs(theAngle) > 1)
        onTurning(_orignalRotate);
    else if (accepted)
        onTurnStop();
}

void ComponentTurning::onTouchEnded() const
{
    if (isEnabled())
        onTurnStop();
}

} // namespace game
