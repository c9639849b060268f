/*
 * Fixes the end point from where the node stands at construction, not when the trigger fires.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionMoveOutEaseExponential.h"

namespace game::CombActionNS {

CombActionMoveOutEaseExponential::CombActionMoveOutEaseExponential(Node* node, ActionDirection edge)
{
    CombActionMoveBase::init(node, node ? ActionHelper::beyondEdge(node, node->getPosition(), edge) : Vec2(), edge);
}

} // namespace game::CombActionNS
