/*
 * Chains two phases: the carry ends in the arrival callback, and only then, through an action,
 * does the egg begin to listen for taps.
 */
#include "scene/make_utils/nodes/tools/EggNode.h"

namespace game {

void EggNode::setPourWorldPoint(Vec2 point, const Callback<>& onTap)
{
    letPlayerCarryTo(point, [this, onTap] {
        arriveCallback();
        run(call([this, onTap] { awaitTaps(onTap); }));
    });
    growWhileHeld();
}

void EggNode::awaitTaps(const Callback<>& onTap)
{
    auto* tap = ComponentTouchMove::attachDetector(this);
    tap->onEnded = [onTap](const Touch&) { onTap(); };
}

} // namespace game
