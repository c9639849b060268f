// The node's place in the tree and on the stage.

#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Node::~Node()
{
    // Components go first, while the node's children are still linked. A child that someone else
    // still holds outlives this node, so its parent pointer must be cleared.
    removeAllComponents();
    for (Node* child : children)
        child->parent = nullptr;
}

void Node::addChild(Node* child)
{
    // The isWithin test refuses the node itself and its ancestors, which would close the tree into
    // a loop.
    if (!expect(child && !child->parent && !isWithin(child), "a child must be a node without a parent"))
        return;
    child->parent = this;
    insertChild(child);
    if (running)
        child->onEnter();
}

void Node::addChild(Node* child, int z)
{
    // Set before adding, because insertChild reads the z-order to find the place.
    if (child)
        child->setZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int childTag)
{
    if (child)
        child->tag = childTag;
    addChild(child, z);
}

void Node::insertChild(Node* child)
{
    // Keeps the list sorted, with a newcomer behind its equals: adding 0 to z-orders 0, 0, 2 puts
    // it at index 2.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.emplace(place, child);
}

void Node::leaveParent()
{
    // The parent's list may hold the last reference, and the erase below would then destroy the
    // node while it is still in use.
    keepUntilFrameEnds(this);
    if (running)
        onExit();
    if (parent) // the exit handler may have removed the node itself
        std::erase(std::exchange(parent, nullptr)->children, this);
}

void Node::removeFromParent()
{
    if (!parent)
        return;
    leaveParent();
    stopEverything();
}

void Node::removeAllChildren()
{
    // The copy keeps the loop valid while each child erases itself from the real list.
    for (Node* child : std::vector(children))
        child->removeFromParent();
}

void Node::moveToParent(Node* newParent, int z)
{
    // Leaves without stopEverything, so actions and timers carry on. The new parent must not lie
    // within this node, as addChild would refuse it after the old parent is gone.
    if (parent)
        leaveParent();
    newParent->addChild(this, z);
}

void Node::setZOrder(int z)
{
    // An unchanged z-order keeps the node's place among its equals; without a parent the value is
    // merely stored.
    if (std::exchange(zOrder, z) == z || !parent)
        return;
    // Holds the node between the erase and the insertion.
    const Ref<Node> self = this;
    std::erase(parent->children, this);
    parent->insertChild(this);
}

bool Node::isWithin(const Node* ancestor) const
{
    return this == ancestor || (parent && parent->isWithin(ancestor));
}

Node* Node::findChild(int childTag) const
{
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findChild(const std::string& childName) const
{
    const auto found = std::ranges::find(children, childName, &Node::getName);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findByName(const std::string& wanted)
{
    // Searches depth first, so a match deep in an earlier child wins over a later direct child.
    if (getName() == wanted)
        return this;
    for (Node* child : children)
        if (Node* found = child->findByName(wanted))
            return found;
    return nullptr;
}

// Handlers add and remove children, so these three walk a copy and look at each child afresh.

void Node::onEnter()
{
    // Set before the walk, so a child added by a handler enters through addChild and the loop then
    // skips it. The loop also ends its work if a handler takes this node off stage.
    running = true;
    scheduler().enrol(this);
    for (Node* child : std::vector(children))
        if (running && child->parent == this && !child->running)
            child->onEnter();
}

void Node::onEnterFinished()
{
    for (Node* child : std::vector(children))
        if (child->running)
            child->onEnterFinished();
}

void Node::onExit()
{
    // Cleared first, so that children added during the exit do not enter.
    running = false;
    for (Node* child : std::vector(children))
        if (child->parent == this && child->running)
            child->onExit();
}

void Node::addComponent(Component* component)
{
    if (!expect(component && !component->owner, "a component can have only one owner"))
        return;
    components.emplace_back(component);
    component->owner = this;
    component->onAdd();
}

void Node::removeComponent(Component* component)
{
    // Keeps the component alive through onRemove, which runs after it has left the list but while
    // it still has its owner.
    const Ref<Component> leaving = component;
    if (std::erase(components, component) == 0)
        return;
    keepUntilFrameEnds(leaving);
    component->onRemove();
    component->owner = nullptr;
}

void Node::removeComponent(const std::string& componentName)
{
    // An empty name matches any component, so the first one is removed.
    removeComponent(getComponent(componentName));
}

void Node::removeAllComponents()
{
    // Looks at the list afresh each time, since onRemove may change it.
    while (!components.empty())
        removeComponent(components.back());
}

TouchListener* Node::swallowTouches()
{
    auto* shield = listen<TouchListener>();
    shield->swallows = true;
    shield->onBegan = [](const Touch&) { return true; };
    return shield;
}

} // namespace engine
