// The top slice, four sticks, and the two cuts that finish the sandwich.

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "scene/share/ShareBaseScene.h"

namespace game {
namespace {

// The list is told to start at this number, and an item's tag then serves as the stick's number in
// the picture paths.
constexpr int firstStick = 1;
constexpr int lastStick = 20;

std::vector<std::string> stickIcons()
{
    std::vector<std::string> icons;
    for (int number = firstStick; number <= lastStick; ++number)
        icons.push_back(formatted("res/Sandwich/5/icon/icon_stick%d.png", number));
    return icons;
}

} // namespace

void SandwichMakeScene::stepCutSandwich()
{
    removeScroll();
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    // Has to come before the lines below, which use sandwichNode: it makes the sandwich if the
    // fillings step has not.
    bringSandwich(design(480, 200));
    sandwichNode->saveFoodNode();
    sandwichNode->showCover([this] { showStick(); });
}

void SandwichMakeScene::showStick()
{
    sandwichNode->setPosition(design(480, 140) - SandwichNode::middle);
    sandwichNode->showStickShadow();
    // Reads the flag and clears it in one go, so the hint is shown the first time only.
    if (std::exchange(firstStickTip, false))
        hints().showMoveTip(this, design(480, 540), design(480, 340));
    sounds().stopAllEffect();
    playSound("sound/voice over1/food_sandwich/pick stick.mp3");
    offerSticks();
}

// While a stick is dragged, its icon is hidden and a separate sprite on the UI layer follows the
// finger. The icon comes back when the touch ends, so the same stick can be picked again.
void SandwichMakeScene::offerSticks()
{
    ComponentCycleScroll* list = chooseBar->showList(90, stickIcons(), firstStick);
    list->setEnableMoveItem(true);
    list->onItemMoveBegan = [this](Widget* item, const Touch& touch) {
        item->setVisible(false);
        pickUpStick(item->getTag(), touch.location);
        return true;
    };
    // draggedStick is set when the move begins and cleared when it ends, so it is valid in
    // between.
    list->onItemMoving = [this](Widget*, const Touch& touch) { draggedStick->setPosition(touch.location); };
    list->onItemMoveEnded = [this](Widget* item, const Touch& touch) {
        item->setVisible(true);
        dropStick(item->getTag(), touch.location);
    };
    list->scrollBy(0.3, {200, 0});
    setSticksOffered(true);
}

void SandwichMakeScene::pickUpStick(int number, Vec2 point)
{
    hints().removeAllTips();
    draggedStick = uiLayer->add<Sprite>(point, 20, SandwichNode::getStickPath(number));
}

// The dragged sprite goes wherever it is dropped; the sandwich node gets the point and decides
// what follows. Its callbacks withdraw the bar, offer it again, or go on to the cut.
void SandwichMakeScene::dropStick(int number, Vec2 point)
{
    std::exchange(draggedStick, nullptr)->removeFromParent();
    const auto placed = [this] { setSticksOffered(false); };
    const auto pressedSome = [this] { setSticksOffered(true); };
    sandwichNode->showStick(number, point, placed, pressedSome, [this] { cutInQuarters(); });
}

// The list is switched off as well as moved 200 down, so no second stick can be picked up while
// the bar is away.
void SandwichMakeScene::setSticksOffered(bool offered)
{
    chooseBar->getList()->setEnabled(offered);
    chooseBar->getList()->setScrollEnable(offered);
    chooseBar->slideTo(offered ? 0 : -200);
}

void SandwichMakeScene::cutInQuarters()
{
    removeScroll();
    playSound("sound/voice over1/food_sandwich/cut sandwich.mp3");
    sandwichNode->showCutNode(0);
    // serveSandwich is static, so it can be passed as it is, without capturing the scene.
    sandwichNode->setCutCallback(serveSandwich);
}

void SandwichMakeScene::serveSandwich()
{
    logDebug("go to dec step");
    // The order is marked as finished before the next scene is created, so that scene starts with
    // the completed sandwich.
    foodOrder().finishFood(LunchBoxManager::kFinishedSandwich);
    director().scenes.replace(ShareBaseScene::scene());
}

} // namespace game
