/*
 * Answers what is on screen by flattening the scenes' node trees into one list from back to front
 * and testing its nodes. During a transition the outgoing scene comes first and the incoming one
 * after it. The picture searches judge a node by its middle point alone, while the search for
 * words looks at label text without asking whether it is visible.
 */
#include "tools/autoplay/Sight.h"

#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace autoplay {

using namespace engine;

namespace {

void collectInDrawingOrder(Node* node, std::vector<Node*>& nodes)
{
    if (!node)
        return;
    // Children with a negative z-order are drawn behind their parent. Children at -1, 0 and 2 give
    // the order -1, node, 0, 2; within each group the order of getChildren is kept.
    for (Node* child : node->getChildren())
        if (child->getZOrder() < 0)
            collectInDrawingOrder(child, nodes);
    nodes.push_back(node);
    for (Node* child : node->getChildren())
        if (child->getZOrder() >= 0)
            collectInDrawingOrder(child, nodes);
}

std::vector<Node*> findNodesOnStage()
{
    std::vector<Node*> nodes;
    if (const Transition* transition = director().scenes.getTransition()) {
        collectInDrawingOrder(transition->getOutgoing(), nodes);
        collectInDrawingOrder(transition->getIncoming(), nodes);
    }
    collectInDrawingOrder(director().getRunningScene(), nodes);
    return nodes;
}

bool isTransparent(const Node& node)
{
    const Node* parent = node.getParent();
    // An ancestor's opacity counts only as long as each parent on the way up cascades it. Below a
    // parent that does not, a node is judged by its own opacity.
    return node.getOpacity() == 0 || (parent && parent->cascadesOpacity() && isTransparent(*parent));
}

bool letsThrough(const Node& node, Vec2 point)
{
    // The point is taken into the scroll view's own space, where its area starts at (0, 0).
    if (dynamic_cast<const ScrollView*>(&node) && !Rect({}, node.getContentSize()).contains(node.toLocal(point)))
        return false;
    return node.isVisible() && node.getScales().x != 0 && node.getScales().y != 0;
}

bool isShown(const Node& node, double margin = 0)
{
    const Vec2 middle = getMiddleInWorld(node);
    for (const Node* level = &node; level; level = level->getParent())
        if (!letsThrough(*level, middle))
            return false;
    const Size screen = director().getVisibleSize();
    return !isTransparent(node) &&
           Rect(-margin, -margin, screen.width + 2 * margin, screen.height + 2 * margin).contains(middle);
}

} // namespace

std::vector<Node*> findShownPictures(double margin)
{
    std::vector<Node*> nodes = findNodesOnStage();
    std::erase_if(nodes,
                  [margin](const Node* node) { return node->getPicturePath().empty() || !isShown(*node, margin); });
    return nodes;
}

Node* findShown(const std::string& path)
{
    const std::vector<Node*> nodes = findNodesOnStage();
    // Searches from the end of the list, since what is drawn last is in front.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [&](const Node* node) { return node->getPicturePath() == path && isShown(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

bool isWrittenOnStage(const std::string& words)
{
    return std::ranges::any_of(findNodesOnStage(), [&](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->getText().find(words) != std::string::npos;
    });
}

bool isOnHomeButton(Vec2 place)
{
    const Node* button = findShown("ui/tap/home_btn.png");
    // A button 80 wide covers places less than 60 from its middle, so 20 beyond its left and right
    // edges. The width is the node's own, without its scale.
    return button && getMiddleInWorld(*button).distanceTo(place) < 0.75 * button->getContentSize().width;
}

Vec2 getMiddleInWorld(const Node& node)
{
    // The qualified call bypasses any override of getContentSize in a derived class.
    return node.toWorld(node.Node::getContentSize().middle());
}

} // namespace autoplay
