/*
 * Passes a frame's time first to nodes, then to free-standing tickers. Both are held by weak
 * references, so enrolling keeps nothing alive, and entries that have died are swept out at the
 * end of advance.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::enrol(Node* node)
{
    // The flag is set only when the node needs time, and keeps it from being listed twice.
    if (node->needsTime() && !std::exchange(node->enrolled, true))
        nodes.emplace_back(node);
}

void Scheduler::enrol(Ticker* ticker)
{
    tickers.emplace_back(ticker);
}

void Scheduler::advance(double seconds)
{
    ++frame;
    // Copies, because callbacks enrol more as we go.
    for (const Weak<Node>& entry : std::vector(nodes))
        if (const Ref<Node> node = entry.get()) {
            acting = node;
            node->advance(seconds);
        }
    acting = nullptr;
    for (const Weak<Ticker>& entry : std::vector(tickers))
        if (const Ref<Ticker> ticker = entry.get())
            ticker->advance(seconds);

    // Refreshes the flag along with the list, so that a dropped node can enrol again later.
    std::erase_if(nodes, [](Node* node) { return !node || !(node->enrolled = node->needsTime()); });
    std::erase(tickers, nullptr);
}

Scheduler& scheduler()
{
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto& instance = *new Scheduler;
    return instance;
}

} // namespace engine
