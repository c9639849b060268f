// A node's actions and timers.

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Action* Node::run(Action* action)
{
    if (!expect(action != nullptr, "there is no action to run"))
        return nullptr;
    // Clears what an earlier run left behind, so that a finished action can be run again.
    action->started = action->stopped = false;
    action->elapsed = 0;
    // Marks the action as begun in this frame; advance skips it until the frame number has moved
    // on. Run during frame 7, it takes its first step in frame 8.
    action->runFrame = scheduler().getFrame();
    actions.emplace_back(action);
    scheduler().enrol(this);
    return action;
}

void Node::stopAction(Action* action)
{
    const auto found = std::ranges::find(actions, action, &Ref<Action>::get);
    if (found == actions.end())
        return;
    // advance walks a copy of the list, so erasing alone would not stop an action that is still
    // ahead in the walk. This flag does.
    action->stopped = true;
    // Must come before the erase, which may drop the last reference while the action is still in
    // its own step.
    keepUntilFrameEnds(action);
    actions.erase(found);
}

void Node::stopAllActions()
{
    while (!actions.empty())
        stopAction(actions.back());
}

void Node::schedule(const std::string& timerName, double interval, Ticker::Tick tick)
{
    // A known name keeps its ticker and only gets a new interval and callback, so a name never
    // stands twice in the list.
    if (const auto known = std::ranges::find(timers, timerName, &NamedTimer::name); known != timers.end()) {
        known->ticker->interval = interval;
        known->ticker->tick = std::move(tick);
        return;
    }
    timers.push_back({timerName, create<Ticker>(interval, std::move(tick))});
    scheduler().enrol(this);
}

void Node::unschedule(const std::string& timerName)
{
    if (const auto known = std::ranges::find(timers, timerName, &NamedTimer::name); known != timers.end()) {
        // The copy that advance walks may still hold this ticker after the erase, so it is paused
        // as well.
        known->ticker->paused = true;
        timers.erase(known);
    }
}

void Node::stopEverything()
{
    stopAllActions();
    while (!timers.empty())
        unschedule(timers.back().name);
    for (Node* child : children)
        child->stopEverything();
}

void Node::enableUpdates()
{
    updating = true;
    scheduler().enrol(this);
}

void Node::advance(double seconds)
{
    // The copy holds references, so an action may run or stop others without upsetting the loop.
    // What can change on the way, such as running, is asked again for each action.
    for (Action* action : std::vector(actions)) {
        const bool due = running && !actionsPaused && !action->stopped && action->runFrame != scheduler().getFrame();
        if (due && action->step(this, seconds))
            stopAction(action);
    }
    if (running && updating)
        update(seconds);
    // An earlier timer may take the node off stage, hence the test before each tick.
    for (const NamedTimer& timer : std::vector(timers))
        if (running)
            timer.ticker->advance(seconds);
}

} // namespace engine
