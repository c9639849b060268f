/*
 * Builds a jump from its stored values each time the trigger fires, so whatever the setters
 * changed before that moment counts.
 */
#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionBase.h"

namespace game::CombActionNS {

/// Hops by an offset. It takes its own duration, not the action duration.
class CombActionJumpBy : public CombActionBase {
public:
    CombActionJumpBy(Node* node, double seconds, Vec2 offset, double jumpHeight, int jumps)
        : delta(offset), duration(seconds), jumpTimes(jumps), height(jumpHeight)
    {
        setTargetNode(node);
    }

    double getDuration() const { return duration; }
    void setDuration(double seconds) { duration = seconds; }
    int getJumpTimes() const { return jumpTimes; }
    void setJumpTimes(int value) { jumpTimes = value; }
    double getHeight() const { return height; }
    void setHeight(double value) { height = value; }

protected:
    // The offset is relative to where the node then is: with (100, 0), an event that fires again
    // after the first hop has ended leaves the node 200 further on.
    Action* _getAction() override { return thenDone(jumpBy(duration, delta, height, jumpTimes)); }

private:
    Vec2 delta;
    double duration;
    int jumpTimes;
    double height;
};

} // namespace game::CombActionNS
