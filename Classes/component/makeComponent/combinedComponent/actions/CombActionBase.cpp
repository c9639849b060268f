/*
 * Waits for the trigger, then runs the motion from `_getAction` on the target node and tracks it
 * from running to done. Both changes go out as a custom event and then to the delegate. The end is
 * noticed only through the call that `thenDone` appends to the motion.
 */
#include "component/makeComponent/combinedComponent/actions/CombActionBase.h"

#include <cstdlib>

namespace game::CombActionNS {

CombActionBase::~CombActionBase()
{
    if (triggerType == kTriggerCustomEvent && !triggerParam.empty())
        events().detachCustomListeners(triggerParam);
}

void CombActionBase::start()
{
    if (triggerType == kTriggerImmediate)
        _actionRealDo();
    else if (triggerType == kTriggerCustomEvent)
        waitForEvent();
    else if (triggerType == kTriggerDelay)
        waitForDelay();
}

void CombActionBase::stop()
{
    if (targetNode && runningAction)
        targetNode->stopAction(runningAction);
}

void CombActionBase::waitForEvent()
{
    if (triggerParam.empty())
        return;
    triggers.emplace_back(create<CustomListener>(triggerParam, [this] { _actionRealDo(); }));
    triggers.back()->attachAt(1);
}

void CombActionBase::waitForDelay()
{
    // Text that does not begin with a number parses as 0 and so arms nothing; "1.5" waits a second
    // and a half.
    if (const double wait = std::strtod(triggerParam.c_str(), nullptr); wait > 0)
        delayTimer.start(wait, [this](double seconds) {
            // The timer repeats, so it is stopped at its first tick to fire just once.
            delayTimer.stop();
            _scheduleCallback(seconds);
        });
}

// Whoever is told of a start or an end may let go of the action, so these three hold on to it.

void CombActionBase::_scheduleCallback(double /*seconds*/)
{
    const Ref<CombActionBase> self = this;
    _actionRealDo();
    onDelayStarted();
}

void CombActionBase::_actionRealDo()
{
    const Ref<CombActionBase> self = this;
    state = kCombActionRunning;
    // Posted before the motion is built, so a listener can still place the node; the delegate
    // hears only after the motion has been started.
    announce("_begin");
    if (targetNode)
        runningAction = targetNode->run(_getAction());
    tellDelegate();
}

void CombActionBase::_actionDone()
{
    const Ref<CombActionBase> self = this;
    state = kCombActionDone;
    runningAction = nullptr;
    announce("_end");
    tellDelegate();
    onActionDone();
}

Action* CombActionBase::thenDone(Action* motion)
{
    // The node runs the motion and may outlast this action, so the reference is weak; the end then
    // passes unreported.
    const auto done = [self = Weak(this)] {
        if (self)
            self->_actionDone();
    };
    return sequence(motion, call(done));
}

void CombActionBase::announce(const std::string& suffix) const
{
    if (!actionName.empty())
        events().post(actionName + suffix);
}

void CombActionBase::tellDelegate()
{
    if (delegate)
        delegate->onCombActionStateChanged(this);
}

} // namespace game::CombActionNS
