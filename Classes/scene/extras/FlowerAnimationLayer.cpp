/*
 * Rains randomly picked flowers over a parent node for a given time, then reports back and removes
 * itself. One endless action drops a row every 0.6 seconds while a one-off timer ends it all, and
 * each row is filled from left to right by the widths that dropFlower returns.
 */
#include "scene/extras/FlowerAnimationLayer.h"

#include "depends/Random.h"
#include "engine/nodes/ColorLayer.h"

namespace game {
namespace {

constexpr int flowerKinds = 13;
constexpr double gap = 30;

} // namespace

void FlowerAnimationLayer::show(const Callback<>& onDone, Node* parent, double seconds)
{
    auto* overlay = parent->add<FlowerAnimationLayer>({0, 0}, 1000);
    overlay->add<ColorLayer>({0, 0}, 1, colors::transparent);
    overlay->swallowTouches();
    overlay->rain(seconds, onDone);
}

void FlowerAnimationLayer::rain(double seconds, const Callback<>& onDone)
{
    run(forever(sequence(call([this] { dropRow(); }), delay(0.6))));
    run(after(seconds, [this, onDone] {
        stopAllActions();
        onDone();
        removeFromParent();
    }));
}

void FlowerAnimationLayer::dropRow()
{
    for (double left = 0; left < getContentSize().width;)
        left += dropFlower(left) + gap;
}

double FlowerAnimationLayer::dropFlower(double left)
{
    auto* flower = create<Sprite>(formatted("loading2/%d.png", randomBelow(flowerKinds)));
    const Size extent = flower->getContentSize();
    const double x = left + extent.width / 2;
    // The centre starts 0 to 500 above the top edge. The fall takes 2 seconds from any height, so
    // a higher start means a faster fall and the row breaks up.
    flower->setPosition({x, getContentSize().height + randomBelow(501)});
    flower->run(forever(rotateBy(0.3, randomBelow(61))));
    flower->run(sequence(moveTo(2, {x, -extent.height / 2}), removeSelf()));
    addChild(flower, 2);
    return extent.width;
}

} // namespace game
