/*
 * Carries the parts that the sauce flows share, chained by callbacks. A container flies in, waits
 * to be tilted, may pour a stream, and returns to its place before it leaves and the flow is told.
 * Stirring works likewise: the spoon reports its progress until the mixture is done, and then the
 * flow goes on. Nodes due to leave are registered with MakeNodeManager, which sends them off
 * together.
 */
#include "scene/sandwich/SauceTools.h"

#include "depends/audio/SoundConfig.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/Pouring.h"
#include "scene/make_utils/nodes/tools/MixSpoonNode.h"

namespace game {
namespace {

// Trims the vessel's rectangle to where the spoon may go. A vessel of 400 by 300 at (500, 300)
// gives an origin of (370, 240) and a size of 340 by 200.
Rect stirringArea(const BowlNode* vessel)
{
    const Size size = vessel->getContentSize();
    return {vessel->getPosition() - size.middle() + Vec2(70, 90), {size.width - 60, size.height - 100}};
}

void followStirring(double percent, const Callback<>& stirred)
{
    hints().removeAllTips();
    cues().playLoopEffect("sound/sound1/stir the batter.mp3");
    // A small tolerance below 100: 99.9 still returns, 99.95 finishes.
    if (percent <= 99.9)
        return;
    cues().stopLoopEffect();
    // Comes before stirred, so that nodes which the next part registers are not sent away as well.
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    stirred();
}

} // namespace

void askForIngredients()
{
    sounds().stopAllEffect();
    playSound("sound/voice over1/food_sandwich/add all the ingredients.mp3");
}

void addIngredient(BowlNode* vessel, const std::string& path, const std::string& name, Vec2 place)
{
    vessel->addContent(path, name, 1, place);
    vessel->setContentVisible(name, {}, true, true);
}

LiquidNode* offerContainer(CFLayer* scene, const Container& container, Callback<void(LiquidNode*)> tipped)
{
    auto* node = create<LiquidNode>(container.body, container.front, container.mask, container.liquid);
    scene->addToContentLayer(node, container.z);
    const Callback<> pour = [node, tipped = std::move(tipped)] { tipped(node); };
    ActionHelper::moveInToSceneExponentialOut(
        node, design(container.restingPoint), kActionDirectionRight,
        [scene, node, pour, target = design(container.pourPoint)] { letPlayerPour(scene, node, target, pour); });
    return node;
}

// The stream is a sibling of the container, so it does not tilt with it. From (335, 427), the
// oil's offset of (-172, -76) puts it at (163, 351).
void pourStream(const LiquidNode* container, const Stream& stream, Callback<> ended)
{
    playSound("sound/sound1/add water.mp3");
    Sprite* flow = createStream(stream.frames, stream.first, std::move(ended));
    flow->setPosition(container->getPosition() + stream.offset);
    container->getParent()->addChild(flow, 10);
    if (!stream.landing)
        return;
    // Gets an empty callback, so that ended runs once, for the main stream.
    Sprite* landing = createStream(stream.landing, stream.first, {});
    landing->setPosition(flow->getPosition());
    container->getParent()->addChild(landing, 10);
}

void sendAway(Node* tool)
{
    ActionHelper::moveOutofSceneAndRemoveSelf(tool, kActionDirectionRight);
}

void putAway(LiquidNode* container, Callback<> back)
{
    container->backToOriginal([container, back = std::move(back)] {
        sendAway(container);
        back();
    });
}

void letPlayerStir(CFLayer* scene, BowlNode* vessel, const char* mixtures, int spoonZ, Vec2 hint, Callback<> stirred)
{
    sounds().stopAllEffect();
    playSound("sound/voice over1/food_sandwich/mix the ingredients,be careful not to spill.mp3");
    // Clears earlier nodes before the spoon is registered, so the spoon itself stays until the
    // stirring is done.
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    hints().showMixTip45Degree(scene, design(hint));
    vessel->addContent(formatted(mixtures, 1), "mix", 99, {0, 0});

    auto* spoon = create<MixSpoonNode>(woodenSpoon);
    spoon->onMixProgress = [stirred = std::move(stirred)](double percent) { followStirring(percent, stirred); };
    spoon->onMixTouchEnded = [] { cues().stopLoopEffect(); };
    scene->addToContentLayer(spoon, spoonZ);
    MakeNodeManager::getInstance()->registerRemoveNode(spoon, kActionDirectionLeft);
    // The mixtures pointer is kept until the spoon arrives, so pass a string literal. The vessel's
    // position is read then too.
    ActionHelper::moveInToSceneExponentialOut(spoon, design(spoonRestingPoint), kActionDirectionRight, [=] {
        spoon->startMix(stirringArea(vessel), vessel->getChildByName<Sprite>("mix"), mixtures, 1, 4, false);
    });
}

} // namespace game
