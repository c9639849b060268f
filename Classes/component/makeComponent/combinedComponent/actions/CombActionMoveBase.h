#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionBase.h"
#include "depends/actions/ActionHelper.h"

namespace game::CombActionNS {

/// A combined action that moves its node to a position in the node's parent.
class CombActionMoveBase : public CombActionBase {
public:
    using CombActionBase::init;
    bool init(Node* node, Vec2 position, ActionDirection edge);

protected:
    virtual Action* _getMoveAction() { return moveTo(getActionDuration(), targetPosition); }

    Vec2 targetPosition;
    ActionDirection direction{};
};

} // namespace game::CombActionNS
