#pragma once

#include "depends/SingleTon.h"
#include "depends/actions/ActionHelper.h"

namespace game {

/// The nodes that are on stage only for the current making step, each with the side by which it will leave.
/// The registry keeps no node alive.
class MakeNodeManager : public SingleTon<MakeNodeManager> {
public:
    void startup() {}

    /// A node that is listed already is listed again, and keeps its first side.
    void registerRemoveNode(Node* node, ActionDirection side);
    /// Undoes one registration.
    void unRegisterRemoveNode(Node* node);

    /// Empties the list at once. The listed nodes that are on stage slide out for a second, during which tools cannot
    /// be handled, and are removed; then `done` runs. It does not run when there was no such node.
    void removeAllRegisterNodes(Callback<> done = {});

private:
    struct Entry {
        Weak<Node> node;
        ActionDirection side;
    };

    std::vector<Entry>::iterator find(const Node* node);

    std::vector<Entry> registeredNodes;
};

} // namespace game
