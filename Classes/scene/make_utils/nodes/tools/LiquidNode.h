#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A container of liquid that the player carries to a point and empties there by a tilt or a tap.
class LiquidNode : public MakeBaseNode {
public:
    /// All but the container may be left out. The liquid shows only within the mask, and there is none without one.
    explicit LiquidNode(const std::string& containerPath, const std::string& frontPath = {},
                        const std::string& maskPath = {}, const std::string& liquidPath = {});

    /// The container is at the pour point. To empty it in a way of one's own, call `retire` from here.
    Callback<> onArrive;
    Callback<> onTouchBegin;

    void setLiquidPos(Vec2 place);
    Sprite* getInLiquid() const { return liquid; }
    /// The tilt that starts the pour. Above 0 the container pours to the right, otherwise to the left.
    double getRotateDegree() const { return rotateDegree; }
    void setRotateDegree(double value) { rotateDegree = value; }

    /// `poured` is called when the container has tipped, as its liquid begins to sink.
    void setPourWorldPoint(Vec2 worldPoint, Callback<> poured = {});
    void accelerateRotateDone();
    /// Rights the container and takes it home; it can no longer be poured.
    void backToOriginal(Callback<> done = {});

private:
    Sprite* liquid = nullptr;
    Callback<> pourDone;
    double rotateDegree = -45;
};

} // namespace game
