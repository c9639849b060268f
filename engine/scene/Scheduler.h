#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Node;
class Ticker;

/// Hands each frame's time to the nodes and timers that want it. The game uses it through `Node` and `Timer`.
class Scheduler {
public:
    void enrol(Node* node);
    void enrol(Ticker* ticker);
    void advance(double seconds);

    /// Counts calls of `advance`; whatever starts during one call waits for the next.
    unsigned long getFrame() const { return frame; }
    /// The node whose actions or timers are being run, if any.
    const Node* getActingNode() const { return acting; }

private:
    std::vector<Weak<Node>> nodes;
    std::vector<Weak<Ticker>> tickers;
    const Node* acting = nullptr;
    unsigned long frame = 0;
};

Scheduler& scheduler();

} // namespace engine
