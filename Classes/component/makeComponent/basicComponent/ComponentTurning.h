#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

enum kComponentTurningDirection { kTurningClockwise, kTurningCounterClockwise };

/// Turns its owner, a knob, with a finger that circles it in one direction. It works from being attached.
/// Switched off, it still claims the touches on the knob, but neither turns nor reports.
class ComponentTurning : public ComponentBase {
public:
    /// A step of more than one degree; receives the whole rotation so far.
    Callback<void(double)> onTurning;
    /// A smaller step, or the end or cancellation of the touch.
    Callback<> onTurnStop;

    kComponentTurningDirection getDirection() const { return direction; }
    void setDirection(kComponentTurningDirection value) { direction = value; }

protected:
    void onAdd() override;
    void onRemove() override { touchListener->detach(); }

private:
    void onTouchMoved(const Touch& touch);
    void onTouchEnded() const;

    kComponentTurningDirection direction = kTurningClockwise;
    double _orignalRotate = 0;
    Ref<TouchListener> touchListener = create<TouchListener>();
};

} // namespace game
