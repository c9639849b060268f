#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

#include <optional>

namespace game {

/// Lets a finger drag the owner; with moving switched off it detects taps and swipes. It listens from the moment
/// it is attached. The owner follows one to one, which presumes that no ancestor is scaled or turned.
/// Every finger on the owner is reported, but only one at a time moves it.
class ComponentTouchMove : public ComponentBase {
public:
    using TouchCallback = Callback<void(const Touch&)>;

    ComponentTouchMove();

    /// Attaches one that reports the touches on the node and does not move it.
    static ComponentTouchMove* attachDetector(Node* node);
    /// Whether the touch lies on the node or on one of its descendants, hidden or not.
    static bool isTouchInRecursionChildren(const Node* node, const Touch& touch);

    /// A paused component still reports `onBegan`, but nothing further, and lets the touch through.
    void pause() override;
    void resume() override;
    /// Final: only a new attachment makes the component listen again.
    void stop() override;

    bool getIsCanMove() const { return isCanMove; }
    void setIsCanMove(bool value) { isCanMove = value; }
    bool getIsRestrictMoveArea() const { return isRestrictMoveArea; }
    void setIsRestrictMoveArea(bool value) { isRestrictMoveArea = value; }
    /// The part of the world that the owner's anchor stays in. Attaching resets it to the whole screen.
    Rect getMoveArea() const { return moveArea; }
    void setMoveArea(const Rect& value) { moveArea = value; }
    /// A touch whose path is no longer than this is a click and moves nothing.
    double getMinDistanceForMoveStart() const { return minDistanceForMoveStart; }
    void setMinDistanceForMoveStart(double value) { minDistanceForMoveStart = value; }
    /// The length of the latest touch's path.
    double getMovedDistance() const { return movedDistance; }

    void setBackToOriginal(bool returns, Vec2 point);
    /// Slides the owner to the point given to `setBackToOriginal`. Without that, nothing moves and nothing is called.
    void back(const Callback<>& arrived = {});

    TouchCallback onBegan;
    TouchCallback onMoved;
    TouchCallback onEnded;
    /// A cancelled touch is no click. It leaves the owner where it is, ready to be picked up again.
    TouchCallback onCancelled;
    /// Follows `onEnded`.
    TouchCallback onClick;

protected:
    void onAdd() override;
    void onRemove() override { stop(); }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    bool isFollowing() const { return isEnabled() && !isPaused; }
    void dragOwner(const Touch& touch);
    void letGo(const Touch& touch);

    Ref<TouchListener> touchListener = create<TouchListener>();
    /// The newest on the owner; once that has lifted, the next to move.
    std::optional<int> leadingFinger;
    Rect moveArea;
    Vec2 originalPoint;
    double minDistanceForMoveStart = 5;
    double movedDistance = 0;
    bool isRestrictMoveArea = true;
    bool isCanMove = true;
    bool isPaused = false;
    bool isBackToOriginal = false;
};

} // namespace game
