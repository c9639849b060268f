#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionMoveIn.h"

namespace game::CombActionNS {

/// Flies in, overshoots a little and settles. The back duration and distance are only stored; the easing decides.
class CombActionThrowBackIn : public CombActionMoveIn<ease::backOut> {
public:
    using CombActionMoveIn::CombActionMoveIn;

    double getBackDuration() const { return backDuration; }
    void setBackDuration(double seconds) { backDuration = seconds; }
    double getBackDistance() const { return backDistance; }
    void setBackDistance(double points) { backDistance = points; }

private:
    double backDuration = 0.15;
    double backDistance = 40;
};

} // namespace game::CombActionNS
