/*
 * Stores the node, end position and edge for derived moves; no motion is built here.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionMoveBase.h"

namespace game::CombActionNS {

bool CombActionMoveBase::init(Node* node, Vec2 position, ActionDirection edge)
{
    setTargetNode(node);
    targetPosition = position;
    direction = edge;
    return true;
}

} // namespace game::CombActionNS
