#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::enrol(Node* node)
{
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
    // By index: callbacks enrol more as we go.
    for (std::size_t index = 0, count = nodes.size(); index < count; ++index)
        if (const Ref<Node> node = nodes[index].get()) {
            acting = node;
            node->advance(seconds);
        }
    acting = nullptr;
    for (std::size_t index = 0, count = tickers.size(); index < count; ++index)
        if (const Ref<Ticker> ticker = tickers[index].get())
            ticker->advance(seconds);

    std::erase_if(nodes, [](Node* node) { return !node || !(node->enrolled = node->needsTime()); });
    std::erase(tickers, nullptr);
}

Scheduler& scheduler()
{
    static auto& instance = *new Scheduler;
    return instance;
}

} // namespace engine
