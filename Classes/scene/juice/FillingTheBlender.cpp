// The fruit drops into the blender's cup, and the player adds either water or milk.

#include "depends/Random.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/juice/JuiceMakeScene.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/Pouring.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"

namespace game {

// Holds all that differs between water and milk, so that offerLiquid and addLiquid can serve both.
struct JuiceMakeScene::Liquid {
    // Picks the picture of the filled liquid and also names that content in the cup's mask.
    const char* name;
    Vec2 waitingPlace;
    /// From the cup's middle.
    Vec2 pourOffset;
    // Decides whether the stream is clipped by the cup or drawn in front of it.
    void (*addStream)(BowlNode* cup, Sprite* stream);
    const char* streamFrames;
    // The water frames count from 1, the milk frames from 0.
    int firstFrame;
};

namespace {

void addStreamInside(BowlNode* cup, Sprite* stream)
{
    // Inside the mask, so the stream shows only within the cup.
    cup->addContentToMask(stream, "wsp", 2, {37, 40});
}

void addStreamInFront(BowlNode* cup, Sprite* stream)
{
    stream->setPosition(design(311, 428));
    // Added beside the cup, not into it, so the mask doesn't clip it; depth 22 puts it above the
    // cup and the containers.
    cup->getParent()->addChild(stream, 22);
}

void rainChunks(BowlNode* cup, const std::string& fruitName)
{
    auto* chunks = create<ParticleSystem>("particle/fruitFall.plist");
    chunks->setPicture("particle/lz/" + fruitName + "0.png");
    cup->addContentToMask(chunks, "parts", 100, {22, 135});
}

/// The pictures add up to the whole fruit. Turned, and each a little above the earlier ones, they make a loose heap.
void tumble(Sprite* piece, int earlierPieces)
{
    constexpr double sideways[] = {-20, 10, 25, -40};
    // With five earlier pieces the turn is 100 + 685 = 785 degrees, which looks like 65, and the
    // piece shifts 10 sideways and 45 up.
    piece->setRotation(100 + 137 * earlierPieces);
    piece->setPosition(piece->getPosition() + Vec2(sideways[earlierPieces % 4], 11 * earlierPieces - 10));
}

void fallIntoPlace(Sprite* piece, double wait)
{
    constexpr Vec2 fall(0, -120);
    // Subtracting the downward fall lifts the piece by 120, so the bounce ends exactly where
    // tumble put it.
    piece->setPosition(piece->getPosition() - fall);
    piece->setVisible(false);
    piece->run(sequence(delay(wait), show(), eased(ease::bounceOut, moveBy(0.45, fall))));
}

LiquidNode* createWaterGlass()
{
    const std::string stem = "res/Sandwich/2/butter/cup2_";
    auto* glass = create<LiquidNode>(stem + "0.png", stem + "1.png", stem + "shadow.png", stem + "water.png");
    keepLiquidLevel(glass, surfaceInGlass);
    return glass;
}

void sendOthersAway(LiquidNode* chosen)
{
    auto* registry = MakeNodeManager::getInstance();
    // The chosen container is taken off the list while the others are sent away, then registered
    // again, so that showBlender can send it off after the pouring.
    registry->unRegisterRemoveNode(chosen);
    registry->removeAllRegisterNodes();
    registry->registerRemoveNode(chosen, kActionDirectionRight);
    hints().removeAllTips();
}

} // namespace

void JuiceMakeScene::stepBlend()
{
    blenderCup = Blender::createCup();
    addToContentLayer(blenderCup, 1);
    ActionHelper::moveInToSceneExponentialOut(blenderCup, design(288, 247), kActionDirectionLeft,
                                              [this] { fruitPieceDropAnimation(); });
    // Counted from the start of the step, not from the cup's arrival, which leaves time for the
    // cup to settle and the fruit to drop.
    run(after(2.5, [this] { offerLiquids(); }));
}

void JuiceMakeScene::fruitPieceDropAnimation()
{
    const Fruit* previous = nullptr;
    for (int slot = 0; const std::string& fruitName : foodOrder().getJuiceNames()) {
        const Fruit* fruit = foodOrder().getCutFoodByName(fruitName);
        // Equal neighbours in the list rain chunks once: apple, apple, pear gives two showers, yet
        // each name still drops its own pieces in its own slot.
        if (fruit != std::exchange(previous, fruit))
            rainChunks(blenderCup, fruit->foodName);
        dropPieces(*fruit, slot++);
    }
}

void JuiceMakeScene::dropPieces(const Fruit& fruit, int slot)
{
    // A fruit of only two pieces is dropped twice, which makes four sprites.
    const int passes = fruit.pieceCount == 2 ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass) {
        for (int index = 0; index < fruit.pieceCount; ++index) {
            auto* piece = create<Sprite>(formatted("res/juice/1cut/%s%d.png", fruit.foodName.c_str(), index + 1));
            piece->setScale(0.5 + 0.1 * randomBelow(3));
            // Slot 2 lies at 86 and its neighbours 30 to either side; the second pass doubles that
            // distance, so slot 0 lands at 26 and then at -34.
            const Vec2 pile(86 + 30 * (slot - 2) * pass, slot * randomBelow(5) - 85);
            blenderCup->addContentToMask(piece, "parts", 1, pile);
            // Numbers the pieces of a slot in steps of two, starting from the slot, so no two of
            // them get the same turn. Index 1 in pass 2 of slot 0 becomes 6.
            tumble(piece, 2 * (index * passes + pass - 1) + slot);
            // The first piece of each pass waits 0.2 seconds; index 1 waits 0.6 in the first pass
            // and 1.0 in the second.
            fallIntoPlace(piece, index * 0.4 * pass + 0.2);
            // Remembered so that the blending can pause, resume and dissolve the pieces.
            blenderPieces.push_back(piece);
        }
    }
}

void JuiceMakeScene::offerLiquids()
{
    // Static, because the callbacks set up in offerLiquid keep references to these long after this
    // method has returned.
    static constexpr Liquid water{"water", {635, 413}, {144, 174}, addStreamInside, "res/Sandwich/2/butter/water%d.png",
                                  1};
    static constexpr Liquid milk{"milk", {823, 266}, {144, 234}, addStreamInFront, "res/juice/2Blend/milk%d.png", 0};
    hints().showMoveTip(this, design(735, 353), design(435, 413));
    offerLiquid(createWaterGlass(), water);
    offerLiquid(create<LiquidNode>("res/juice/2Blend/milk.png"), milk);
}

void JuiceMakeScene::offerLiquid(LiquidNode* container, const Liquid& liquid)
{
    addToContentLayer(container, 11);
    MakeNodeManager::getInstance()->registerRemoveNode(container, kActionDirectionRight);
    container->onTouchBegin = [container] { sendOthersAway(container); };
    const Callback<> poured = [this, container, &liquid] { addLiquid(container, liquid); };
    // Read once, so the cup must already stand in its final place.
    const Vec2 pourPoint = blenderCup->getPosition() + liquid.pourOffset;
    // Pouring is offered only after the container has slid in.
    ActionHelper::moveInToSceneExponentialOut(
        container, design(liquid.waitingPlace), kActionDirectionRight,
        [this, container, pourPoint, poured] { letPlayerPour(this, container, pourPoint, poured); });
}

void JuiceMakeScene::addLiquid(LiquidNode* container, const Liquid& liquid)
{
    playSound("sound/sound1/add water.mp3");
    // When the stream is over, the container returns to its first position, and only then is the
    // blender put together.
    liquid.addStream(blenderCup, createStream(liquid.streamFrames, liquid.firstFrame, [this, container] {
                         container->backToOriginal([this] { showBlender(); });
                     }));
    blenderCup->addContentToMask(formatted("res/juice/2Blend/blender_%s.png", liquid.name), liquid.name, 1, {37, -176});
    blenderCup->showContentInMask(liquid.name);
}

} // namespace game
