#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionMoveBase.h"

namespace game::CombActionNS {

/// Moves its node just past an edge of the screen and leaves it there. Despite the name, the pace is even.
/// The node's parent is taken to lie at the world's origin.
class CombActionMoveOutEaseExponential : public CombActionMoveBase {
public:
    CombActionMoveOutEaseExponential(Node* node, ActionDirection edge);

protected:
    Action* _getAction() override { return thenDone(_getMoveAction()); }
};

} // namespace game::CombActionNS
