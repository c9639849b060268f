#include "scene/decoration/JuiceDecScene.h"

#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/nodes/food/JuiceBottleNode.h"

namespace game {

JuiceDecScene::JuiceDecScene()
{
    decorationConfigs = {
        {"bottle", "ui/dec/icon/bottle_btn_u.png", "ui/dec/icon/bottle_btn_d.png",
         "res/juice/decoration/3_cup/icon_bottle/icon_bottle%d.png", "", 1, 15},
        stickerCategory(),
    };
}

bool JuiceDecScene::init()
{
    if (!DecorationScene::init())
        return false;
    bottleNode = add<JuiceBottleNode>(design(480, 320), 2);
    bottleNode->showLid(true);
    return true;
}

void JuiceDecScene::introduce(int tab)
{
    if (tab == kBottleTab)
        speakOnce(firstBottleVoice, "sound/voice over1/food_juice/decoration page.mp3");
    else
        introduceStickers();
}

void JuiceDecScene::itemPicked(int tab, int number, Vec2 touchPoint)
{
    LunchBoxManager::_juice juice = foodOrder().getJuiceFood();
    if (tab == kBottleTab) {
        juice.bottleIndex = number;
        bringBottle(number, touchPoint);
    } else {
        juice.stickerIndex = number;
        stickOn({bottleNode, {0, -80}, 2, LunchBoxManager::kPaintJuice, true}, number, touchPoint);
    }
    foodOrder().setJuiceFood(juice);
}

void JuiceDecScene::bringBottle(int number, Vec2 from)
{
    const JuiceBottleNode::Pictures bottle = JuiceBottleNode::getPictures(number);
    flyIn(createSmallCopy(bottle.whole), from, bottleNode->getPosition(), 1.15,
          [this, bottle] { bottleNode->updateBottle(bottle.body, bottle.front, bottle.mask, bottle.cap); });
}

} // namespace game
