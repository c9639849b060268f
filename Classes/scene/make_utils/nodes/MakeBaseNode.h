#pragma once

#include "component/makeComponent/combinedComponent/ComponentTouchMoveToTarget.h"

namespace game {

/// The base of the kitchen tools and the finished foods. Its pictures are centred on its origin, and it reports the
/// size of the main one. It holds the two halves of handling a tool: carrying it to a point, and pouring it there.
class MakeBaseNode : public Node {
public:
    ~MakeBaseNode() override;

    /// For tools that wait for taps at their target: called when they get there.
    Callback<> arriveCallback;

    /// How near to its target the tool has to be dropped. Read when the target is set.
    double getMoveToTargetTriggerDistance() const { return moveToTargetTriggerDistance; }
    void setMoveToTargetTriggerDistance(double value) { moveToTargetTriggerDistance = value; }

    Size getContentSize() const override { return mainContent ? mainContent->getContentSize() : Size(); }

    /// Takes the tool out of the player's hands: it can be neither carried to its target nor poured any more.
    void retire();

protected:
    /// Adds the main picture at z-order 1.
    Sprite* addMainPicture(const std::string& path);
    /// Adds a picture at the origin; none for an empty path.
    Sprite* addOptionalPicture(const std::string& path, int z);

    /// Makes the present position home and lets the player carry the tool to the point, in place of any earlier one.
    void letPlayerCarryTo(Vec2 worldPoint, Callback<> onArrival);
    /// Makes the tool that is being carried grow while it is held.
    void growWhileHeld(Callback<> onGrab = {});
    Action* returnHome() const { return moveTo(0.3, homePosition); }

    /// Lets the tool follow the device's tilt. Reaching the angle, or a tap, calls `pour`, once.
    void awaitPour(double tiltAngle, Callback<> pour);
    void stopAwaitingPour();
    /// Drops whatever the tool was doing and tips it.
    void tipTo(double angle, Callback<> tipped);

    Node* mainContent = nullptr;
    /// Set by machines while they move, so that they ignore their switch.
    bool busy = false;
    Vec2 homePosition;
    Weak<ComponentTouchMoveToTarget> touchComponent;

private:
    double moveToTargetTriggerDistance = 250;
    bool awaitingPour = false;
    Weak<Component> tiltComponent;
    Weak<ComponentTouchMove> tapComponent;
};

} // namespace game
