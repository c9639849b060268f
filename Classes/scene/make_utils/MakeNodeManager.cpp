/*
 * Clears the stage between making steps: nodes are listed with a side while a step runs, then
 * slide out together and are removed a second later. The entries are weak, so a node that dies
 * early leaves an empty one behind, which is filtered out before the nodes are moved.
 */
#include "scene/make_utils/MakeNodeManager.h"

#include "scene/make_utils/nodes/MakeBaseNode.h"

#include <algorithm>

namespace game {
namespace {

constexpr double leavingTime = 1;

// With the screen's right edge at 960 and a tool 100 wide, x becomes 1010, which puts the
// picture's left side exactly on the edge.
Vec2 exitPoint(const Node& node, ActionDirection side)
{
    // A tool's picture is centred on its position although its anchor is (0, 0).
    if (side == kActionDirectionRight)
        return {director().getVisibleRect().right() + node.getContentSize().width / 2, node.getPosition().y};
    return ActionHelper::beyondEdge(&node, node.getPosition(), side);
}

void slideOut(Node& node, ActionDirection side)
{
    if (auto* tool = dynamic_cast<MakeBaseNode*>(&node))
        tool->retire();
    node.run(moveTo(leavingTime, exitPoint(node, side)));
}

// Climbs to the enclosing scene, or to the topmost node if there is none.
Node* sceneOf(Node* node)
{
    return dynamic_cast<Scene*>(node) || !node->getParent() ? node : sceneOf(node->getParent());
}

} // namespace

void MakeNodeManager::registerRemoveNode(Node* node, ActionDirection side)
{
    std::erase_if(registeredNodes, [](const Entry& entry) { return !entry.node; });
    const auto known = find(node);
    // Two registrations need two calls of `unRegisterRemoveNode` before the node is spared.
    registeredNodes.push_back({node, known == registeredNodes.end() ? side : known->side});
}

void MakeNodeManager::unRegisterRemoveNode(Node* node)
{
    if (const auto known = find(node); known != registeredNodes.end())
        registeredNodes.erase(known);
}

void MakeNodeManager::removeAllRegisterNodes(Callback<> done)
{
    // Taking the list over first leaves an empty one, so nodes registered during the slide belong
    // to the next removal.
    std::vector<Entry> leaving = std::exchange(registeredNodes, {});
    std::erase_if(leaving, [](const Entry& entry) { return !entry.node || !entry.node->isRunning(); });
    if (leaving.empty())
        return;
    for (const Entry& entry : leaving)
        slideOut(*entry.node.get(), entry.side);
    // The scene keeps the time, so that the step goes on whatever happens to the nodes or their actions meanwhile.
    sceneOf(leaving.front().node)->run(after(leavingTime, [leaving, done = std::move(done)] {
        for (const Entry& entry : leaving)
            if (entry.node)
                entry.node->removeFromParent();
        done();
    }));
}

std::vector<MakeNodeManager::Entry>::iterator MakeNodeManager::find(const Node* node)
{
    return std::ranges::find(registeredNodes, node, [](const Entry& entry) { return entry.node.get(); });
}

} // namespace game
