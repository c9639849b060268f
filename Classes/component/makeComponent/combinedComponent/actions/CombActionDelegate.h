#pragma once

namespace game::CombActionNS {

class CombActionBase;

/// Hears when a combined action's motion starts and when it ends; the action's state tells which.
class CombActionDelegate {
public:
    virtual ~CombActionDelegate() = default;
    virtual void onCombActionStateChanged(CombActionBase* action) = 0;
};

} // namespace game::CombActionNS
