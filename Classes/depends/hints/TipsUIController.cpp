/*
 * Puts up hint pictures and starts their motions. The show methods go through `showTip`, which
 * removes the hint held under the same kind before it adds and records the new one. `tips` holds
 * weak references, so a hint may disappear together with its parent, and removal tests for that.
 */
#include "depends/hints/TipsUIController.h"

#include "depends/actions/ActionHelper.h"

namespace game {

Sprite* TipsUIController::showClickTip(Node* parent, Vec2 position)
{
    Sprite* finger = showTip(kTipClick, parent, position, "finger.png");
    // The ripple is a child of the finger, so it goes when the finger is removed.
    auto* ripple = finger->add<Sprite>({40, 140}, -1, tipsPath + "chick1.png");
    ripple->run(forever(ActionHelper::createAnimate(tipsPath + "chick%d.png", 1, 2, 0.1)));
    return finger;
}

Sprite* TipsUIController::showMoveTip(Node* parent, Vec2 from, Vec2 to)
{
    Sprite* finger = showTip(kTipMove, parent, from, "finger.png");
    // One round takes a second: half to reach the goal and half to rest there, before the jump
    // back to the start.
    finger->run(forever(sequence(moveTo(0.5, to), delay(0.5), placeAt(from))));
    return finger;
}

Sprite* TipsUIController::showAccelerateTip(Node* parent, Vec2 position, bool right)
{
    Sprite* arrows = showTip(kTipAccelerate, parent, position, "arrows2.png");
    arrows->setFlippedX(right);
    arrows->run(right ? ActionHelper::createRotatePromptRight() : ActionHelper::createRotatePromptLeft());
    return arrows;
}

Sprite* TipsUIController::showDownTip(Node* parent, Vec2 position)
{
    // This shares its kind with the tilting hint, so either replaces the other, and
    // `removeAccelerateTip` removes whichever is showing.
    Sprite* arrow = showTip(kTipAccelerate, parent, position, "down.png");
    arrow->run(forever(sequence(moveBy(0.2, {0, -60}), delay(0.4), placeAt(position))));
    return arrow;
}

Sprite* TipsUIController::showMixTip90Degree(Node* parent, Vec2 position)
{
    Sprite* swirl = showTip(kTipRotate, parent, position, "mix_tips2.png");
    swirl->run(forever(rotateBy(1.2, 360)));
    return swirl;
}

Sprite* TipsUIController::showMixTip45Degree(Node* parent, Vec2 position)
{
    return showTip(kTipRotate, parent, position, "xuanzhuan.png");
}

void TipsUIController::removeTipNode(TipKind kind)
{
    // The entry leaves the map before the node leaves its parent. An unknown kind gives an empty
    // handle, and a hint that is already gone gives a null node; both are passed over.
    const auto entry = tips.extract(kind);
    if (entry && entry.mapped())
        entry.mapped()->removeFromParent();
}

void TipsUIController::removeAllTips()
{
    // The loop ends because `removeTipNode` takes its entry out of the map even when the node is
    // gone.
    while (!tips.empty())
        removeTipNode(tips.begin()->first);
}

Sprite* TipsUIController::showTip(TipKind kind, Node* parent, Vec2 position, const char* picture)
{
    removeTipNode(kind);
    auto* tip = parent->add<Sprite>(position, 100, tipsPath + picture);
    tips[kind] = tip;
    return tip;
}

} // namespace game
