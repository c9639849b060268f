#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionBase.h"

namespace game::CombActionNS {

/// Swells and shrinks its node, one pulse for each action duration, and ends at the scale it began with.
class CombActionScaleBounce : public CombActionBase {
public:
    CombActionScaleBounce(Node* node, int pulseCount) : pulses(pulseCount) { setTargetNode(node); }

    double getBigFactor() const { return bigFactor; }
    void setBigFactor(double value) { bigFactor = value; }
    double getsmallFactor() const { return smallFactor; }
    void setsmallFactor(double value) { smallFactor = value; }

protected:
    Action* _getAction() override;

private:
    double bigFactor = 1.05;
    double smallFactor = 0.95;
    int pulses;
};

} // namespace game::CombActionNS
