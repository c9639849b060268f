/*
 * Enters listeners in the dispatcher's list, takes them out again and decides whether one hears at
 * present.
 */
#include "engine/input/Listener.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

void Listener::attachTo(Node* target)
{
    detach();
    node = target;
    priority = 0;
    attached = true;
    events().enrol(this);
}

void Listener::attachAt(int fixedPriority)
{
    expect(fixedPriority != 0, "priority 0 is that of the nodes");
    // `attachTo` resets the priority to 0, so the fixed one has to be set afterwards.
    attachTo(nullptr);
    priority = fixedPriority;
}

void Listener::detach()
{
    if (std::exchange(attached, false))
        std::erase(events().listeners, this);
}

bool Listener::isHearing() const
{
    return attached && enabled && (priority != 0 || (node && node->isRunning()));
}

} // namespace engine
