/*
 * Ties a touch painter to a bone: the skin placement, taken from the bone's picture or set
 * directly, is combined with the bone's transform to place the node. updateTransform copies the
 * resulting position and rotation into the node, so it has to run after the bone moves. Points to
 * paint at pass through positionInArmature before the base class gets them.
 */
#include "depends/component/scribble/painters/ScribbleArmatureNode.h"

#include <cmath>

namespace game {
namespace {

ScribbleArmatureNode::SkinData skinDataOf(const Sprite& picture)
{
    const Vec2 place = picture.getPosition();
    const Vec2 scale = picture.getScales();
    const double turn = toRadians(picture.getRotation());
    // Opposite skews make a plain rotation: a quarter turn at scale 1 gives a = 0, b = -1, c = 1
    // and d = 0 in transformOf, which is clockwise with y up.
    return {place.x, place.y, scale.x, scale.y, turn, -turn};
}

Transform transformOf(const ScribbleArmatureNode::SkinData& skin)
{
    return {.a = skin.scaleX * std::cos(skin.skewY),
            .b = skin.scaleX * std::sin(skin.skewY),
            .c = skin.scaleY * std::sin(skin.skewX),
            .d = skin.scaleY * std::cos(skin.skewX),
            .tx = skin.x,
            .ty = skin.y};
}

} // namespace

bool ScribbleArmatureNode::init(Size extent)
{
    if (!ScribbleTouchNode::init(extent))
        return false;
    touchListener->swallows = false;
    return true;
}

void ScribbleArmatureNode::setBone(Bone* value)
{
    bone = value;
    // The bone is checked before it is used, and a null one leaves the earlier placement as it
    // was.
    if (expectBone() && bone->getDisplay())
        setSkinData(skinDataOf(*bone->getDisplay()));
}

void ScribbleArmatureNode::setSkinData(const SkinData& value)
{
    skinData = value;
    skinTransform = transformOf(value);
    // The node's own properties are set as well because, without a bone, getTransformToParent
    // falls back on the base class.
    setPosition({value.x, value.y});
    setScale(value.scaleX, value.scaleY);
    setRotation(toDegrees(value.skewX));
    expectBone();
}

void ScribbleArmatureNode::updateTransform()
{
    if (!isVisible())
        return setScale(0);
    const Transform placement = getTransformToParent();
    setPosition({placement.tx, placement.ty});
    // Were both zero, this would divide 0 by 0. When only a is zero the quotient is infinite and
    // atan still gives plus or minus 90 degrees.
    if (placement.a != 0 || placement.b != 0)
        setRotation(toDegrees(std::atan(placement.b / placement.a)));
}

Transform ScribbleArmatureNode::getTransformToParent() const
{
    return bone ? bone->getTransformToSkeleton() * skinTransform : ScribbleTouchNode::getTransformToParent();
}

void ScribbleArmatureNode::setOffset(Vec2 value)
{
    offset = value;
    useOffset = true;
}

void ScribbleArmatureNode::setPointTransform(const Transform& value)
{
    pointTransform = value;
    useOffset = false;
}

Vec2 ScribbleArmatureNode::positionInArmature(Vec2 point) const
{
    if (useOffset)
        return point - offset;
    // Only translation and scale are undone, so a and d must not be 0. With a = 2 and tx = 10, an
    // x of 30 becomes 10.
    return {(point.x - pointTransform.tx) / pointTransform.a, (point.y - pointTransform.ty) / pointTransform.d};
}

void ScribbleArmatureNode::paint(Vec2 point)
{
    ScribbleTouchNode::paint(positionInArmature(point));
}

void ScribbleArmatureNode::paint(Vec2 a, Vec2 b)
{
    ScribbleTouchNode::paint(positionInArmature(a), positionInArmature(b));
}

void ScribbleArmatureNode::paint(const std::vector<Vec2>& points)
{
    std::vector<Vec2> mapped = points;
    for (Vec2& point : mapped)
        point = positionInArmature(point);
    ScribbleTouchNode::paint(mapped);
}

bool ScribbleArmatureNode::expectBone() const
{
    return expect(bone != nullptr, "bone can not be null");
}

} // namespace game
