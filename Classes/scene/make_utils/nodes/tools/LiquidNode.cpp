/*
 * Takes a container through arrival, tipping and return, with one angle deciding both which tilt
 * starts the pour and to which side the container tips.
 */
#include "scene/make_utils/nodes/tools/LiquidNode.h"

#include "engine/nodes/ClippingNode.h"

namespace game {

LiquidNode::LiquidNode(const std::string& containerPath, const std::string& frontPath, const std::string& maskPath,
                       const std::string& liquidPath)
{
    addMainPicture(containerPath);
    addOptionalPicture(frontPath, 4);
    if (maskPath.empty())
        return;
    auto* inside = add<ClippingNode>({0, 0}, 2, create<Sprite>(maskPath));
    inside->setAlphaThreshold(0);
    if (!liquidPath.empty())
        liquid = inside->add<Sprite>({0, 0}, 3, liquidPath);
}

void LiquidNode::setLiquidPos(Vec2 place)
{
    if (liquid)
        liquid->setPosition(place);
}

void LiquidNode::setPourWorldPoint(Vec2 worldPoint, Callback<> poured)
{
    pourDone = std::move(poured);
    letPlayerCarryTo(worldPoint, [this] {
        // Set up before the arrival is reported, so that an `onArrive` handler can still call it
        // off.
        awaitPour(rotateDegree, [this] { accelerateRotateDone(); });
        onArrive();
    });
    growWhileHeld([this] { onTouchBegin(); });
}

void LiquidNode::accelerateRotateDone()
{
    tipTo(rotateDegree > 0 ? 75 : -75, [this] {
        // The liquid takes 1.3 s to sink by 0.6 of its height, but `pourDone` does not wait for
        // that.
        if (liquid)
            liquid->run(moveBy(1.3, {0, -0.6 * liquid->getContentSize().height}));
        pourDone();
    });
}

void LiquidNode::backToOriginal(Callback<> done)
{
    // Comes first, or a tilt on the way home could start another pour.
    stopAwaitingPour();
    run(sequence(rotateTo(0.5, 0), returnHome(), call(std::move(done))));
}

} // namespace game
