#pragma once

#include "component/makeComponent/combinedComponent/actions/CombActionDelegate.h"
#include "depends/Prelude.h"

namespace game::CombActionNS {

enum CombActionTriggerType {
    kTriggerImmediate,
    kTriggerCustomEvent, ///< on every custom event that the trigger parameter names
    kTriggerDelay,       ///< once, after as many seconds as the trigger parameter gives
};

enum CombActionState { kCombActionIdle, kCombActionRunning, kCombActionDone };

/// A node's motion together with what starts it and who hears about it. Keep the action alive until its motion
/// has ended, as `CombActionManager` does; it holds neither its node nor its delegate.
class CombActionBase : public Object {
public:
    /// An event-triggered action takes every listener of its event with it, other people's too.
    ~CombActionBase() override;

    /// Called right after a delay-triggered action has started its motion.
    Callback<> onDelayStarted;
    Callback<> onActionDone;

    /// Arms the trigger. An empty parameter, or a delay that is not above 0, never fires.
    virtual void start();
    /// Halts the motion without announcing an end. The trigger stays armed.
    virtual void stop();

    CombActionTriggerType getTriggerType() const { return triggerType; }
    void setTriggerType(CombActionTriggerType value) { triggerType = value; }
    std::string getTriggerParam() const { return triggerParam; }
    void setTriggerParam(std::string value) { triggerParam = std::move(value); }
    /// A named action posts the custom events `<name>_begin` and `<name>_end`.
    std::string getActionName() const { return actionName; }
    void setActionName(std::string value) { actionName = std::move(value); }
    Node* getTargetNode() const { return targetNode; }
    void setTargetNode(Node* node) { targetNode = node; }
    CombActionDelegate* getCombActionDelegate() const { return delegate; }
    void setCombActionDelegate(CombActionDelegate* value) { delegate = value; }
    CombActionState getCombActionState() const { return state; }
    void setCombActionState(CombActionState value) { state = value; }
    double getActionDuration() const { return actionDuration; }
    void setActionDuration(double seconds) { actionDuration = seconds; }

protected:
    /// Builds the motion from the target node's present state; it must end with `_actionDone`.
    virtual Action* _getAction() = 0;
    virtual void _scheduleCallback(double seconds);
    virtual void _actionRealDo();
    virtual void _actionDone();

    /// The motion followed by `_actionDone`.
    Action* thenDone(Action* motion);

private:
    void waitForEvent();
    void waitForDelay();
    void announce(const std::string& suffix) const;
    void tellDelegate();

    CombActionTriggerType triggerType = kTriggerImmediate;
    std::string triggerParam;
    std::string actionName;
    Weak<Node> targetNode;
    CombActionDelegate* delegate = nullptr;
    CombActionState state = kCombActionIdle;
    double actionDuration = 1;
    Weak<Action> runningAction;
    std::vector<Ref<CustomListener>> triggers;
    Timer delayTimer;
};

} // namespace game::CombActionNS
