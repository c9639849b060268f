// Where a node is, and how it is drawn.

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Transform Node::getTransformToParent() const
{
    const Vec2 pivot = getAnchorInPoints();
    // The position places the pivot, and rotation and scale turn about it. An ignored anchor adds
    // the pivot first, so that position means the corner of the unturned box.
    Transform transform = Transform::of(anchorIgnored ? position + pivot : position, rotation, scale);
    // Where the box's corner lands becomes the translation, so that children count from the
    // corner. With size 100 by 50, a middle anchor, position (200, 100) and scale 2, the corner
    // lands at (100, 50).
    const Vec2 corner = transform.apply(-pivot);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Transform Node::getTransformToWorld() const
{
    return parent ? parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const
{
    return getTransformToParent().apply(Rect({0, 0}, size));
}

bool Node::boxContains(Vec2 world) const
{
    // The bounding box is in the parent's coordinates, so the point is taken there first. A node
    // without a parent contains no point.
    return parent && getBoundingBox().contains(parent->toLocal(world));
}

bool Node::isVisibleInTree() const
{
    return visible && (!parent || parent->isVisibleInTree());
}

void Node::setOpacity(int value)
{
    color.a = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void Node::visit(Renderer& renderer, const DrawState& inherited)
{
    if (visible)
        drawTree(renderer, {inherited.transform * getTransformToParent(), inherited.tint * ColorF::of(color)});
}

void Node::drawTree(Renderer& renderer, const DrawState& state)
{
    // Without cascading the children still follow the transform, but start from the default tint.
    const DrawState handedDown = cascading ? state : DrawState{state.transform};
    auto child = children.begin();
    // Relies on the children being in zOrder: the loop stops at the first child that is not
    // negative, and the second loop goes on from there, over the node's own drawing.
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(renderer, handedDown);
    draw(renderer, state);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, handedDown);
}

} // namespace engine
