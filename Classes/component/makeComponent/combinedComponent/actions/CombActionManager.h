#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionBase.h"

namespace game::CombActionNS {

/// Starts combined actions and keeps them alive until they are unregistered.
class CombActionManager : public Object {
public:
    void registerAction(CombActionBase* action, CombActionTriggerType trigger, const std::string& parameter = {});
    void unregisterAction(CombActionBase* action);
    void unregisterAllAction() { actions.clear(); }

private:
    std::vector<Ref<CombActionBase>> actions;
};

} // namespace game::CombActionNS
