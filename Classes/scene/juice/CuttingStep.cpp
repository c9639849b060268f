// Choosing one of ten flavours and cutting its fruits on the board.

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/juice/JuiceMakeScene.h"
#include "scene/make_utils/KnifeCut.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/ItemBar.h"
#include "scene/make_utils/nodes/food/ChoppedFoodNode.h"

namespace game {
namespace {

// The length of the list doubles as the next icon's number, so a count of 3 gives icon_0, icon_1
// and icon_2.
std::vector<std::string> flavourIcons(std::size_t count)
{
    std::vector<std::string> icons;
    while (icons.size() < count)
        icons.push_back(formatted("res/juice/1cut/icon_fruit/icon_%zu.png", icons.size()));
    return icons;
}

void orderRecipe(int index)
{
    // Works on a copy and stores it back, which keeps the other fields of the order.
    auto juice = foodOrder().getJuiceFood();
    juice.recipeIndex = index;
    foodOrder().setJuiceFood(juice);
}

/// Only a pair lies side by side.
Vec2 placeOnBoard(int copy, int copies)
{
    // A pair stands at 239 and 599, around the usual 469. The offsets are read only for two
    // copies, so the index stays 0 or 1.
    constexpr double pairOffsets[] = {-230, 130};
    return design(469 + (copies == 2 ? pairOffsets[copy] : 0), 295);
}

/// The knife alone leaves the slices too close together for their flesh to show.
void spreadSlices(Node* copy, int slices)
{
    // Runs after every cut and moves all slices cut so far, so the shifts add up: with four
    // pieces, slices 0, 1 and 2 end 60, 40 and 20 to the right and the last stays put.
    for (int slice = 0; slice < slices; ++slice)
        copy->getChildByTag(slice)->run(eased(ease::sineOut, moveBy(0.2, {20, 0})));
}

} // namespace

void JuiceMakeScene::stepChooseFruit()
{
    chooseBanner->slideIn([] { playSound("sound/voice over1/food_juice/choose juice flavor.mp3"); });
    cuttingBoard = flyInChoppingBoard(contentLayer, 2);
    // There are as many icons as cut configurations, so the index of a pick is also a valid index
    // into cutConfigs.
    ComponentCycleScroll* flavours = chooseBanner->showList(120, flavourIcons(cutConfigs.size()));
    awaitPick(flavours, [this](int flavour, const Touch&) { chooseFlavour(flavour); });
    flavours->scrollBy(0.3, {100, 0});
}

void JuiceMakeScene::chooseFlavour(int flavour)
{
    sounds().stopAllEffect();
    playSound("sound/sound1/choose.mp3");
    orderRecipe(flavour);
    playSound("sound/voice over1/food_juice/cut fruits.mp3");
    // Must be set before initCutFruit, which reads the fruit names and the number of copies from
    // it.
    currentCutConfig = cutConfigs[flavour];
    initCutFruit();
    chooseBanner->slideOut();
}

void JuiceMakeScene::initCutFruit()
{
    const std::string& fruitName = currentCutConfig.fruitNames[cutFruitIndex];
    const Fruit* fruit = foodOrder().getCutFoodByName(fruitName);
    fruitsLeftOnBoard = currentCutConfig.copiesOnBoard[cutFruitIndex];
    fruitNodes.clear();
    for (int index = 0; index < fruitsLeftOnBoard; ++index) {
        auto* copy = contentLayer->add<ChoppedFoodNode>({}, 5, "res/juice/1cut/" + fruitName, fruit->pieceCount);
        // Registered here so that finishCopy can send all copies off together.
        MakeNodeManager::getInstance()->registerRemoveNode(copy, kActionDirectionRight);
        ActionHelper::moveInToSceneBounce(copy, placeOnBoard(index, fruitsLeftOnBoard), kActionDirectionLeft);
        fruitNodes.push_back(copy);
    }
    // Gives the copies time to land before the first cut is offered.
    run(after(0.7, [this, fruit] { cutNextCopy(fruit); }));
}

void JuiceMakeScene::cutNextCopy(const Fruit* fruit)
{
    cutLineIndex = 0;
    // Takes the copies from first to last: of two, index 2 - 2 = 0 comes first, then 2 - 1 = 1.
    cut(fruit->cutPoints, fruitNodes[fruitNodes.size() - fruitsLeftOnBoard], fruit);
}

// Offers one cut and calls itself for the next until the copy is in pieces. A fruit with one piece
// or too few cut points is reported and counted as finished, so the game goes on.
void JuiceMakeScene::cut(const std::vector<Vec2>& points, ChoppedFoodNode* copy, const Fruit* fruit)
{
    const bool canCut = cutLineIndex < std::ssize(points) && fruit->pieceCount > 1;
    if (!expect(canCut, fruit->foodName + " has too few pieces or cut points"))
        return finishCopy(fruit);
    copy->chopOff(cutLineIndex, points[cutLineIndex] + Vec2(-48, -11), 150, [this, points, copy, fruit] {
        spreadSlices(copy, ++cutLineIndex);
        // One cut fewer than pieces: four pieces take three.
        if (cutLineIndex < fruit->pieceCount - 1)
            return cut(points, copy, fruit);
        logDebug("cut over");
        // By now the index is the tag of the last slice, the one spreadSlices never moves.
        copy->getChildByTag(cutLineIndex)->run(call([this, fruit] { finishCopy(fruit); }));
    });
}

void JuiceMakeScene::finishCopy(const Fruit* fruit)
{
    if (--fruitsLeftOnBoard > 0)
        return cutNextCopy(fruit);
    // The nodes are about to leave the scene, so no pointers to them are kept.
    fruitNodes.clear();
    MakeNodeManager::getInstance()->removeAllRegisterNodes([this] { finishFruit(); });
}

void JuiceMakeScene::finishFruit()
{
    // More fruits of this flavour go back to initCutFruit on the same board. After the last one
    // the board leaves, and the map of steps follows.
    if (++cutFruitIndex < std::ssize(currentCutConfig.fruitNames))
        return initCutFruit();
    logDebug("======cut over=======");
    ActionHelper::moveOutofSceneAndRemoveSelf(std::exchange(cuttingBoard, nullptr), kActionDirectionRight,
                                              [this] { showStepMap(kStageBlend); });
}

} // namespace game
