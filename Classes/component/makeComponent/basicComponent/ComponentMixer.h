#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

/// Turns the stirring of its owner, a spoon that something else moves, into a percentage, and stops at 100.
class ComponentMixer : public ComponentBase {
public:
    enum MixerType { kByDistance, kByTime };

    ComponentMixer();

    /// Without it no progress is made.
    Callback<void(double)> onProgress;
    /// The finger that touched the spoon has lifted or was cancelled.
    Callback<> onRelease;

    MixerType getMixerType() const { return mixerType; }
    void setMixerType(MixerType value) { mixerType = value; }
    /// The seconds, or the distance, that make 100 %. Each movement of the finger adds the spoon's whole distance
    /// from where it was grabbed, or last was outside the area, so distances run to tens of thousands.
    double getMixDoneLength() const { return mixDoneLength; }
    void setMixDoneLength(double value) { mixDoneLength = value; }
    /// The spoon's working point, counted from its anchor.
    Vec2 getEffectLocalPosition() const { return effectLocalPosition; }
    void setEffectLocalPosition(Vec2 value) { effectLocalPosition = value; }
    /// Where in the world the working point has to be; anywhere on screen by default.
    void setEffectiveArea(const Rect& value) { effectiveArea = value; }
    double getMixPercent() const { return mixPercent; }

    bool isOwnerInEffectArea() const;

    void start() override;
    /// For good.
    void stop() override;

protected:
    void onRemove() override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved();
    void onTouchEnded();
    void timerSchedule(double seconds);
    void computeCompleteAndCallback();

    MixerType mixerType = kByDistance;
    double mixDoneLength = 5000;
    Vec2 effectLocalPosition;
    Rect effectiveArea = director().getVisibleRect();
    double mixPercent = 0;
    double movedLength = 0;
    double elapsedTime = 0;
    Vec2 lastPosition;
    Ref<TouchListener> touchListener = create<TouchListener>();
    Timer timer;
};

} // namespace game
