/*
 * Covers a pour from start to end: hints that guide the player's tilt, a liquid that is turned
 * against its container so that it looks level, and the stream that follows.
 */
#include "scene/make_utils/Pouring.h"

#include "depends/actions/ActionHelper.h"
#include "depends/hints/TipsUIController.h"

#include <cmath>
#include <numbers>

namespace game {

void letPlayerPour(Node* scene, LiquidNode* container, Vec2 pourPoint, Callback<> tipped)
{
    container->onArrive = [scene, container] {
        const bool right = container->getRotateDegree() > 0;
        hints().removeMoveTip();
        hints().showAccelerateTip(scene, container->getAnchorInWorld() + Vec2(right ? 250 : -150, 0), right);
    };
    container->setPourWorldPoint(pourPoint, [tipped = std::move(tipped)] {
        hints().removeAccelerateTip();
        tipped();
    });
}

void keepLiquidLevel(LiquidNode* container, double surface)
{
    Sprite* liquid = container->getInLiquid();
    // The anchor will move from the picture's middle to the surface, which alone would lower the
    // picture. Raising the position by the same share cancels that: at surface 0.56 and height 100
    // it goes up by 6.
    const Vec2 full = liquid->getPosition() + Vec2(0, (surface - 0.5) * liquid->getContentSize().height);
    liquid->setPosition(full);
    const Ticker::Tick level = [container, liquid, surface, full](double) {
        // At a tilt of 75 degrees the liquid is 1.4 times as wide, and its anchor sits a tenth of
        // the height above the surface, which lowers the picture by that much.
        const double turn = container->getRotation();
        const double tipped = std::abs(turn) / 75;
        const double stretch = 1 + 0.4 * tipped;
        // The liquid sinks towards the container's floor, which in a tipped one is mostly sideways: undo that part.
        const double drift = (liquid->getPosition().y - full.y) * std::sin(turn * std::numbers::pi / 180);
        liquid->setRotation(-turn);
        liquid->setScale(stretch, 1);
        liquid->setAnchor({0.5 + drift / (stretch * liquid->getContentSize().width), surface + 0.1 * tipped});
    };
    // Applied once now, so that the liquid is right before the first tick.
    level(0);
    liquid->schedule("level", 0, level);
}

Sprite* createStream(const std::string& frames, int firstFrame, Callback<> dried)
{
    auto* stream = create<Sprite>(formatted(frames.c_str(), firstFrame));
    stream->run(sequence(repeat(3, ActionHelper::createAnimate(frames, firstFrame, firstFrame + 2, 0.1)),
                         call([] { hints().removeAllTips(); }), removeSelf(), call(std::move(dried))));
    return stream;
}

} // namespace game
