#pragma once

#include "component/makeComponent/basicComponent/ComponentDistanceToTarget.h"
#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

#include <optional>

namespace game {

/// Lets the player drag its owner onto a world point. Near the point the owner glides onto it, after which the
/// component does nothing more; dropped elsewhere, it glides back to where it was at `start`.
class ComponentTouchMoveToTarget : public ComponentBase {
public:
    enum Moment { kWhileMoving, kAtTouchEnd };

    explicit ComponentTouchMoveToTarget(Vec2 worldPoint);

    Callback<void(const Touch&)> onBegan;
    Callback<void(const Touch&)> onMoved;
    /// Also ends a drag that is cancelled, paused or switched off; such a drag never reaches the target.
    Callback<void(const Touch&)> onEnded;
    Callback<> onMoveToTargetDone;
    Callback<> onBackToDone;

    /// Deciding while moving, the owner stays wherever it is dropped.
    Moment getWhenMoveToTarget() const { return whenMoveToTarget; }
    void setWhenMoveToTarget(Moment value) { whenMoveToTarget = value; }
    /// The owner must be strictly nearer than this.
    double getMaxDistanceForMoveToTarget() const { return maxDistanceForMoveToTarget; }
    void setMaxDistanceForMoveToTarget(double value) { maxDistanceForMoveToTarget = value; }
    /// In the space of the owner's parent. `start` sets it to the owner's position.
    std::optional<Vec2> getBackToPointLocal() const { return backToPointLocal; }
    void setBackToPointLocal(std::optional<Vec2> value) { backToPointLocal = value; }
    /// After `start` this changes where the owner glides, but not the point to which the distance is measured.
    Vec2 getTargetPointWorld() const { return targetPointWorld; }
    void setTargetPointWorld(Vec2 value) { targetPointWorld = value; }

    /// Has an effect only between `start` and the glide onto the target.
    void setEnableMove(bool value);

    /// Starting again begins afresh.
    void start() override;
    void pause() override;
    void resume() override;

    virtual void doMoveToTarget();
    /// Sends the owner back from the target; for callers that want that.
    virtual void moveToTargetDone() { doBackToAction(); }
    virtual void doBackToAction();
    virtual void backToDone() { onBackToDone(); }

protected:
    void onRemove() override { removeInnerComponents(); }

private:
    void dragBegan(const Touch& touch);
    void dragMoved(const Touch& touch);
    void dragEnded(const Touch& touch, bool maySnap);
    void interruptDrag();
    bool isNearTarget() const;
    void snap();
    void removeInnerComponents();
    bool isBackActionRunning() const { return backAction != nullptr; }

    Moment whenMoveToTarget = kAtTouchEnd;
    double maxDistanceForMoveToTarget = 100;
    std::optional<Vec2> backToPointLocal;
    Vec2 targetPointWorld;
    Weak<ComponentTouchMove> touchMoveComponent;
    Weak<ComponentDistanceToTarget> distanceComponent;
    Weak<Action> backAction;
    std::optional<Touch> heldTouch;
};

} // namespace game
