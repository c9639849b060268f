/*
 * Chains the engine's small timed actions into ready-made motions and works out where a node lies
 * just off the screen. The off-screen points come from beyondEdge in screen coordinates, except
 * for a flying-in node that ignores its anchor, and putNodeToSceneOutBorder alone converts them to
 * the parent's space. Hints made of relative moves add up to zero, so repeating them does not make
 * a node drift.
 */
#include "depends/actions/ActionHelper.h"

#include "depends/audio/CMAudioUtil.h"
#include "engine/graphics/TextureCache.h"

namespace game {
namespace {

Vec2 beyondBottomCorner(const Node* node, bool left)
{
    // Such a node is placed by its bottom left corner, so the anchor arithmetic of beyondEdge
    // would put it in the wrong spot.
    if (node->ignoresAnchor()) {
        const Size size = node->getContentSize();
        return {left ? -size.width : director().getVisibleSize().width + size.width, -size.height};
    }
    // The first call settles y and the second keeps it while settling x, so the node ends up
    // diagonally outside the corner.
    const Vec2 below = ActionHelper::beyondEdge(node, {}, kActionDirectionDown);
    return ActionHelper::beyondEdge(node, below, left ? kActionDirectionLeft : kActionDirectionRight);
}

Action* rotatePrompt(double degrees)
{
    return forever(sequence(ActionHelper::createRoteAction(degrees), delay(1.5)));
}

} // namespace

// The anchor decides how far the position must lie beyond the edge. A node 100 wide with anchor
// 0.5 gets x = -50 for a left edge at 0, so that its right side is at 0.
Vec2 ActionHelper::beyondEdge(const Node* node, Vec2 point, ActionDirection edge)
{
    const Rect screen = director().getVisibleRect();
    const Size size = node->getContentSize();
    const Vec2 anchor = node->getAnchor();
    switch (edge) {
    case kActionDirectionUp:
        return {point.x, screen.top() + size.height * anchor.y};
    case kActionDirectionDown:
        return {point.x, screen.bottom() - size.height * (1 - anchor.y)};
    case kActionDirectionLeft:
        return {screen.left() - size.width * (1 - anchor.x), point.y};
    case kActionDirectionRight:
        return {screen.right() + size.width * anchor.x, point.y};
    }
    return point;
}

void ActionHelper::moveInToSceneBounce(Node* node, Vec2 target, ActionDirection from, const Callback<>& arrived)
{
    const Vec2 start = beyondBottomCorner(node, from == kActionDirectionLeft);
    // Serving as both control points, this pulls the curve above the target without being reached.
    // From y = -50 to a target at 200 the crest is at 280, and halfway the node is at (-50 + 6 *
    // 280 + 200) / 8 = 228.75, from where it drops into place.
    const Vec2 crest{(start.x + target.x) / 2, target.y + 80};
    // The start is a screen point used as a position in the parent, so the parent must lie at the
    // screen's origin.
    node->setPosition(start);
    node->run(sequence(bezierTo(0.6, crest, crest, target), call(arrived)));
    playSound("sound/sound1/ingredients_fly_in.mp3");
}

void ActionHelper::moveInToSceneExponentialOut(Node* node, Vec2 target, ActionDirection from, const Callback<>& arrived)
{
    moveInToSceneBounce(node, target, from, arrived);
}

void ActionHelper::putNodeToSceneOutBorder(Node* node, Vec2 target, ActionDirection edge)
{
    // The target goes to screen space, out to the edge and back again. A node without a parent
    // stays where it is.
    if (const Node* parent = node->getParent())
        node->setPosition(parent->toLocal(beyondEdge(node, parent->toWorld(target), edge)));
}

void ActionHelper::moveOutofSceneAndRemoveSelf(Node* node, ActionDirection edge, const Callback<>& gone)
{
    node->run(sequence(moveTo(0.5, beyondEdge(node, node->getPosition(), edge)), removeSelf(), call(gone)));
}

void ActionHelper::changeFade(Sprite* old, Sprite* fresh)
{
    // A fade still running would fight with the new one, and may have left the sprite half
    // transparent, hence the reset to 255. The old sprite must have a parent, which is read
    // further down.
    old->stopAllActions();
    old->setOpacity(255);
    old->run(sequence(fadeOut(0.5), removeSelf(), call([old] { textures().remove(old->getTexture()); })));

    fresh->setPosition(old->getPosition());
    // Made invisible before it joins the tree, so that it cannot flash up at full strength.
    fresh->setOpacity(0);
    old->getParent()->addChild(fresh, old->getZOrder());
    fresh->run(fadeIn(0.5));
}

void ActionHelper::runMoveHideAction2(Node* node)
{
    // One round takes 4 s: 1 s of nudging in view and 3 s hidden.
    if (node)
        node->run(forever(sequence(show(), createMovePrompt(), hide(), delay(3))));
}

void ActionHelper::runMoveHideAction(Node* node, Vec2 start, Vec2 end, double seconds)
{
    // Each round ends at the far point, so the node has to be put back before it is shown again.
    node->run(forever(sequence(placeAt(start), show(), moveTo(seconds, end), hide(), delay(2.7))));
}

Action* ActionHelper::createAnimate(const std::string& format, int first, int last, double secondsPerFrame,
                                    bool playBack)
{
    std::vector<AnimationFrame> frames;
    // Equal numbers count down by one step, which gives exactly one frame.
    const int step = first < last ? 1 : -1;
    for (int number = first; number != last + step; number += step)
        frames.push_back({formatted(format.c_str(), number)});

    if (playBack) {
        // Counting down, the way back leaves out both ends, so that an endless repeat shows no frame twice.
        const int skipped = first < last ? 0 : 1;
        // From 1 to 3 the frames become 1 2 3 3 2 1; from 3 to 1 they become 3 2 1 2.
        for (int index = static_cast<int>(frames.size()) - 1 - skipped; index >= skipped; --index)
            frames.push_back(frames[index]);
    }
    return animate(secondsPerFrame, frames);
}

Action* ActionHelper::moveToPostionByBezier(Vec2 start, Vec2 end, double seconds)
{
    const Vec2 crest = start + Vec2(200, 250);
    return bezierTo(seconds, crest, crest, end);
}

Action* ActionHelper::createShakeAction(double amplitude)
{
    const Vec2 swing{amplitude, amplitude};
    // With amplitude 5 the offsets are -5, 5, -5 and 0 on both axes, so the node ends where it
    // began.
    return sequence(moveBy(0.05, -swing), moveBy(0.1, swing * 2), moveBy(0.1, -swing * 2), moveBy(0.05, swing));
}

Action* ActionHelper::createRoteAction(double degrees)
{
    return repeat(2, sequence(rotateTo(0.05, degrees), rotateTo(0.1, -degrees), rotateTo(0.05, 0)));
}

Action* ActionHelper::createMovePrompt()
{
    return repeat(2, sequence(moveBy(0.25, {-7, -7}), moveBy(0.25, {7, 7})));
}

Action* ActionHelper::createRollJelly()
{
    // The scales are absolute: a node that rests at 0.5 would be blown up to full size.
    return sequence(scaleTo(0.2, 1.08, 0.9), scaleTo(0.2, 1.01, 1.08), scaleTo(0.2, 1));
}

Action* ActionHelper::createScalePop()
{
    return sequence(scaleTo(0.2, 1.03), scaleTo(0.2, 0.98), scaleTo(0.2, 1));
}

Action* ActionHelper::createFloatAction()
{
    // The offsets run 10, -5, 0, so every round closes at the starting height.
    return forever(sequence(moveBy(0.4, {0, 10}), moveBy(0.4, {0, -15}), moveBy(0.4, {0, 5})));
}

Action* ActionHelper::createRotatePromptLeft()
{
    return rotatePrompt(10);
}

Action* ActionHelper::createRotatePromptRight()
{
    return rotatePrompt(-10);
}

Action* ActionHelper::createScaleHint()
{
    return forever(sequence(scaleTo(0.3, 1.2), scaleTo(0.3, 1)));
}

} // namespace game
