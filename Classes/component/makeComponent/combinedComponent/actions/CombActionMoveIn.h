#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionMoveBase.h"

namespace game::CombActionNS {

/// Puts its node just outside an edge of the screen on creation, and flies it in when triggered.
template <double (*Curve)(double)>
class CombActionMoveIn : public CombActionMoveBase {
public:
    CombActionMoveIn(Node* node, Vec2 position, ActionDirection edge)
    {
        CombActionMoveBase::init(node, position, edge);
        if (node)
            ActionHelper::putNodeToSceneOutBorder(node, targetPosition, direction);
    }

protected:
    Action* _getAction() override { return thenDone(eased(Curve, _getMoveAction())); }
};

using CombActionMoveInBounce = CombActionMoveIn<ease::bounceOut>;
using CombActionMoveInEaseExponential = CombActionMoveIn<ease::exponentialOut>;

} // namespace game::CombActionNS
