/*
 * Gives an action its trigger, which `start` reads to choose what to arm, and then stores an
 * owning reference.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionManager.h"

namespace game::CombActionNS {

void CombActionManager::registerAction(CombActionBase* action, CombActionTriggerType trigger,
                                       const std::string& parameter)
{
    if (!action)
        return;
    action->setTriggerType(trigger);
    action->setTriggerParam(parameter);
    action->start();
    actions.emplace_back(action);
}

void CombActionManager::unregisterAction(CombActionBase* action)
{
    // Removes every matching entry, so an action registered twice goes completely.
    std::erase(actions, action);
}

} // namespace game::CombActionNS
