/*
 * Builds the pulse from the scale the node has when the action is made; the closing step takes a
 * quarter of the duration.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionScaleBounce.h"

namespace game::CombActionNS {

Action* CombActionScaleBounce::_getAction()
{
    const double scale = getTargetNode()->getScale();
    const double half = getActionDuration() / 2;
    Action* pulse = sequence(scaleTo(half, bigFactor * scale), scaleTo(half, smallFactor * scale));
    return thenDone(sequence(repeat(pulses, pulse), scaleTo(half / 2, scale)));
}

} // namespace game::CombActionNS
