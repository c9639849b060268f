#pragma once

#include "depends/component/scribble/painters/ScribbleTouchNode.h"
#include "engine/animation/Skeleton.h"

namespace game {

/// A touch painter that a skeleton wears: add it to the skeleton and give it a bone. It swallows no touches.
class ScribbleArmatureNode : public ScribbleTouchNode {
public:
    /// A placement in a bone's space. The skews, in radians, tilt the two axes towards each other.
    struct SkinData {
        double x = 0, y = 0;
        double scaleX = 1, scaleY = 1;
        double skewX = 0, skewY = 0;
    };

    using ScribbleTouchNode::init;
    bool init(Size extent) override;

    Bone* getBone() const { return bone; }
    /// Also takes the placement of the picture that the bone shows, if it shows one.
    void setBone(Bone* value);
    const SkinData& getSkinData() const { return skinData; }
    void setSkinData(const SkinData& value);
    /// The bone alone places the node, so the argument is not used.
    void setAdditionalTransform(const Transform& /*unused*/) { expectBone(); }
    /// Brings the position and the rotation up to date with the bone. A hidden node is scaled to nothing.
    void updateTransform();
    Transform getTransformToParent() const override;

    /// Points to paint at are first moved back by the offset, or else by the transform without its shear.
    void setOffset(Vec2 value);
    void setPointTransform(const Transform& value);
    Vec2 positionInArmature(Vec2 point) const;

    using ScribbleTouchNode::paint;
    void paint(Vec2 point) override;
    void paint(Vec2 a, Vec2 b) override;
    void paint(const std::vector<Vec2>& points) override;

private:
    bool expectBone() const;

    Vec2 offset;
    Transform pointTransform;
    bool useOffset = false;
    SkinData skinData;
    Transform skinTransform;
    Ref<Bone> bone;
};

} // namespace game
