// Any number of fillings, each chopped on the board and dropped onto the bread.

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/Celebration.h"
#include "scene/make_utils/KnifeCut.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/food/ChoppedFoodNode.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

/// Together they show the whole filling, however many pieces it is cut into.
constexpr int picturesOfFilling = 5;

// The icons keep the order of the food list, because `offerFillings` uses the picked row as an
// index into that list.
std::vector<std::string> fillingIcons()
{
    std::vector<std::string> icons;
    for (const auto& food : foodOrder().getCutFoodVector())
        icons.push_back("res/Sandwich/4/icon/icon_" + food.foodName + ".png");
    return icons;
}

} // namespace

// Begins one round of a loop: a filling is picked, chopped and dropped onto the bread, and
// `addFoodOnBread` then comes back here. `finishFillings` is the way out.
void SandwichMakeScene::stepCutVegetable()
{
    if (sandwichNode) // on a very wide screen its edge would stay in sight
        sandwichNode->run(sequence(moveBy(0.5, {-1000, 0}), hide()));
    showNextButton();
    // Reading the flag also clears it, so the voice is heard in the first round only.
    if (std::exchange(firstFillingVoice, false))
        playSound("sound/voice over1/food_sandwich/choosemeat.mp3");
    MakeNodeManager::getInstance()->registerRemoveNode(flyInChoppingBoard(this, 2), kActionDirectionRight);
    offerFillings();
}

void SandwichMakeScene::offerFillings()
{
    ComponentCycleScroll* list = chooseBar->showList(120, fillingIcons());
    awaitPick(list, [this](int row, const Touch&) { chooseFilling(foodOrder().getCutFoodVector()[row]); });
    list->scrollBy(0.5, {200, 0});
    chooseBar->slideIn();
}

void SandwichMakeScene::chooseFilling(const Filling& food)
{
    hideNextButton();
    removeScroll();
    // Lettuce skips the board. It also leaves `firstChopVoice` untouched, so the chopping voice
    // waits for the first filling that is really cut.
    if (food.foodName == "lettuce")
        return addFoodOnBread(food);
    if (std::exchange(firstChopVoice, false)) {
        sounds().stopAllEffect();
        playSound("sound/voice over1/food_sandwich/chop ingredients.mp3");
    }
    showCutFood(food);
}

void SandwichMakeScene::showCutFood(const Filling& food)
{
    // Shared by all the cuts of one filling, so it has to start from 0 again for the next.
    cutIndex = 0;
    auto* pieces = contentLayer->add<ChoppedFoodNode>({}, 5, "res/Sandwich/4/" + food.foodName, food.pieceCount,
                                                      picturesOfFilling);
    MakeNodeManager::getInstance()->registerRemoveNode(pieces, kActionDirectionRight);
    ActionHelper::moveInToSceneBounce(pieces, design(460, 320), kActionDirectionLeft,
                                      [this, pieces, food] { cut(food.cutPoints, pieces, food); });
}

void SandwichMakeScene::cut(const std::vector<Vec2>& points, ChoppedFoodNode* pieces, const Filling& food)
{
    // If the points run out, the chopping ends early and the filling still goes onto the bread, so
    // the round is not stuck.
    if (!expect(cutIndex < std::ssize(points), food.foodName + " has too few cut points"))
        return addFoodOnBread(food);
    // The points and the filling are captured by value, because the callback can run after this
    // call's references have ended.
    pieces->chopOff(cutIndex, points[cutIndex] + Vec2(-48, 39), 210, [this, points, pieces, food] {
        // Cutting into n pieces takes n - 1 cuts. With five pieces, cuts 0 to 3 are made; after
        // the last, `cutIndex` is 4 and the recursion stops.
        if (++cutIndex < food.pieceCount - 1)
            return cut(points, pieces, food);
        logDebug("cut over");
        addFoodOnBread(food);
    });
}

void SandwichMakeScene::addFoodOnBread(const Filling& food)
{
    // The board and the pieces were registered for this removal; the sandwich comes in from its
    // callback, once they are cleared.
    MakeNodeManager::getInstance()->removeAllRegisterNodes([this, food] {
        bringSandwich(CMVisibleRect::getCenterOfScene(),
                      [this, food] { sandwichNode->addFoodAnimation(food, [this] { stepCutVegetable(); }); });
    });
}

void SandwichMakeScene::finishFillings()
{
    sounds().stopAllEffect();
    hideNextButton();
    closeItemList(chooseBar->getList());
    // The sandwich is created when the first filling is brought to it, so without one there is
    // nothing to present or celebrate.
    if (!sandwichNode)
        return showStepMap(kStageCut);
    chooseBar->removeAllChildren();
    chooseBar->slideTo(-200);
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    bringSandwich(CMVisibleRect::getCenterOfScene(), [this] {
        celebrate(this);
        run(after(2, [this] { showStepMap(kStageCut); }));
    });
}

void SandwichMakeScene::bringSandwich(Vec2 breadMiddle, const Callback<>& arrived)
{
    if (!sandwichNode)
        sandwichNode = contentLayer->add<SandwichNode>({}, 3, SandwichNode::kSandwichTypeWhole);
    // The slide out from `stepCutVegetable` may still be running, and its final `hide` would make
    // the sandwich vanish after its return.
    sandwichNode->stopAllActions();
    sandwichNode->setVisible(true);
    // The node's position is not the middle of its bread, so that offset is subtracted to put the
    // bread on the given point.
    ActionHelper::moveInToSceneBounce(sandwichNode, breadMiddle - SandwichNode::middle, kActionDirectionLeft, arrived);
}

} // namespace game
