#include "scene/decoration/FriesDecScene.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/nodes/StepChooseNode.h"
#include "scene/make_utils/nodes/food/FrenchFriesNode.h"

namespace game {

FriesDecScene::FriesDecScene()
{
    decorationConfigs = {
        {"box", "ui/dec/icon/box_btn_u.png", "ui/dec/icon/box_btn_d.png", "res/dec/icon/box/%d.png",
         "res/dec/box/%d.png", 1, 20},
        stickerCategory(),
        {"sauce", "ui/dec/icon/sauce_btn_u.png", "ui/dec/icon/sauce_btn_d.png", "res/dec/icon/sauce/%d.png",
         "res/dec/sauce/%d.png", 1, 20},
    };
}

bool FriesDecScene::init()
{
    if (!DecorationScene::init())
        return false;
    foodOrder().resetFoodConfig(LunchBoxManager::kResetFries);
    friesNode = add<FrenchFriesNode>(design(480, 300), 3);
    showStepMap();
    return true;
}

void FriesDecScene::showStepMap()
{
    const auto invite = [] { playSound("sound/voice over1/food_fries/decorate french fries.mp3"); };
    // The next button and the bar lie ready beneath the map.
    StepChooseNode::showOver(this, StepChooseNode::kFoodStepChips, 3, invite)->swallowTouches();
}

void FriesDecScene::introduce(int tab)
{
    if (tab == kStickerTab) {
        introduceStickers();
    } else if (tab == kSauceTab) {
        sounds().stopAllEffect();
        speakOnce(firstSauceVoice, "sound/voice over1/food_fries/pick one sauce.mp3");
    }
}

void FriesDecScene::itemPicked(int tab, int number, Vec2 touchPoint)
{
    LunchBoxManager::_fries fries = foodOrder().getFriesFood();
    switch (static_cast<Tab>(tab)) {
    case kBoxTab:
        fries.boxIndex = number;
        bringBox(number, touchPoint);
        break;
    case kStickerTab:
        fries.stickerIndex = number;
        stickOn({friesNode, {0, -80}, 2, LunchBoxManager::kPaintFries}, number, touchPoint);
        break;
    case kSauceTab:
        fries.sauceIndex = number;
        bringSauce(number, touchPoint);
        break;
    }
    foodOrder().setFriesFood(fries);
}

void FriesDecScene::bringBox(int number, Vec2 from)
{
    flyIn(createSmallCopy(decorationConfigs[kBoxTab].getItemPath(number)), from,
          friesNode->getPosition() + Vec2(0, -94), 1.15, [this, number] { friesNode->updateBox(number); });
}

void FriesDecScene::bringSauce(int number, Vec2 from)
{
    flyIn(FrenchFriesNode::createSaucer(decorationConfigs[kSauceTab].getItemPath(number)), from,
          friesNode->getPosition() + FrenchFriesNode::saucerPlace, 1.15,
          [this, number] { friesNode->updateSauce(number); });
}

} // namespace game
