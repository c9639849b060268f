/*
 * Leads the bottle from carrying to tipping to tapping, each phase started by the end of the one
 * before.
 */
#include "scene/make_utils/nodes/tools/TapDropNode.h"

namespace game {

void TapDropNode::setPourWorldPoint(Vec2 point)
{
    letPlayerCarryTo(point, [this] { run(sequence(rotateTo(0.35, -120), call([this] { awaitTaps(); }))); });
    growWhileHeld([this] { onTouchBegin(); });
}

void TapDropNode::awaitTaps()
{
    auto* tap = ComponentTouchMove::attachDetector(this);
    tap->onClick = [this, tap](const Touch&) { drop(tap); };
    onReadyToDrop();
}

void TapDropNode::drop(ComponentTouchMove* tap)
{
    // Counted down first, so `onDrop` reads the taps still left. With a count of 2, the second tap
    // removes the detector.
    --dropStartedCount;
    onDrop();
    if (dropStartedCount < 1) {
        removeComponent(tap);
        run(sequence(delay(1.2), rotateTo(0.2, 0), call([this] { onDropFinished(); })));
    }
}

void TapDropNode::backToOriginal(const Callback<>& done)
{
    run(sequence(rotateTo(0.5, 0), returnHome(), call(done)));
}

} // namespace game
