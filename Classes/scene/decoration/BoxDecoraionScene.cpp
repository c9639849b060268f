#include "scene/decoration/BoxDecoraionScene.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/component/platform/android/Analytics.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/nodes/food/LunchBoxNode.h"
#include "scene/share/LunchBoxShareScene.h"

#include <array>

namespace game {

BoxDecoraionScene::BoxDecoraionScene()
{
    decorationConfigs = {
        {"box", "ui/dec/icon/lunchbox_btn_u.png", "ui/dec/icon/lunchbox_btn_d.png", "dec/icon/lunchbox/%d.png", "", 1,
         15},
        {"fruit", "ui/dec/icon/fruit_btn_u.png", "ui/dec/icon/fruit_btn_d.png",
         "res/dec/icon/icon_fruit/icon_fruit%d.png", "res/dec/decoration_fruit/fruit%d.png", 1, 20},
    };
}

bool BoxDecoraionScene::init()
{
    if (!DecorationScene::init())
        return false;
    showBox();
    return true;
}

void BoxDecoraionScene::onEnter()
{
    DecorationScene::onEnter();
    Analytics::getInstance()->sendScreenEvent("food0.0_brightmeals_boxdecoration");
}

void BoxDecoraionScene::showBox()
{
    if (boxNode)
        boxNode->removeFromParent();
    boxNode = add<LunchBoxNode>(CMVisibleRect::getCenterOfScene(), 10, decorationPage == kClosedBoxPage);
}

void BoxDecoraionScene::leadOn()
{
    if (decorationPage == kOpenBoxPage)
        turnToClosedBox();
    else
        handToGirl();
}

void BoxDecoraionScene::turnToClosedBox()
{
    decorationPage = kClosedBoxPage;
    pageBase = kColourTab;
    decorationConfigs = {
        {"color", "ui/dec/icon/brush_btn_u.png", "ui/dec/icon/brush_btn_d.png", "res/dec/icon/color/%d.png", "", 1, 10},
        stickerCategory(),
    };
    showBox();
    initTypeButton();
    // Popping in anew, the button is out of reach of a double tap that would skip the painting.
    hideNextButton();
    showNextButton();
}

void BoxDecoraionScene::handToGirl()
{
    removeCycleScroll(false);
    boxNode->savePaint([](RenderTexture*, const std::string&) { director().scenes.push(LunchBoxShareScene::scene()); });
}

void BoxDecoraionScene::introduce(int tab)
{
    if (tab == kBoxTab) {
        speakOnce(firstBoxVoice, "sound/voice over1/food_box/so many box to choose from.mp3");
    } else if (tab == kColourTab) {
        speakOnce(firstColourVoice, "sound/voice over1/food_box/choose color to paint.mp3");
    } else if (tab == kStickerTab && firstStickerVoice) {
        sounds().stopAllEffect();
        introduceStickers();
    }
}

void BoxDecoraionScene::itemPicked(int tab, int number, Vec2 touchPoint)
{
    using Order = LunchBoxManager::_lunchBox;
    constexpr std::array choiceOfTab{&Order::boxShape, &Order::fruitIndex, &Order::colorIndex, &Order::stickerIndex};
    Order lunchBox = foodOrder().getCurLunchBox();
    lunchBox.*choiceOfTab.at(tab) = number;
    foodOrder().setCurLunchBox(lunchBox);

    switch (static_cast<Tab>(tab)) {
    case kBoxTab:
        return bringBox(touchPoint);
    case kFruitTab:
        return bringFruit(number, touchPoint);
    case kColourTab:
        return dipBrush(number);
    case kStickerTab:
        logDebug("%f,%f", selectedItem->getPosition().x, selectedItem->getPosition().y);
        return stickOn({boxNode, {0, 60}, 1.6, LunchBoxManager::kPaintLunchBox}, number, touchPoint);
    }
}

void BoxDecoraionScene::bringBox(Vec2 from)
{
    flyIn(createSmallCopy(LunchBoxNode::getOpenBoxPath()), from, boxNode->getPosition(), 1.03,
          [this] { boxNode->updateBoxShape(); });
}

void BoxDecoraionScene::bringFruit(int number, Vec2 from)
{
    flyIn(createSmallCopy(decorationConfigs[kFruitTab].getItemPath(number)), from,
          boxNode->getPosition() + Vec2(97, 30), 1.15, [this] { boxNode->updateFruit(); });
}

void BoxDecoraionScene::dipBrush(int colour)
{
    boxNode->updatePaint(colour);
    if (std::exchange(firstColourTip, false))
        hints().showMoveTip(this, boxNode->getPosition() - Vec2(100, 0), boxNode->getPosition() + Vec2(100, 0));
    run(after(0.8, [] { hints().removeAllTips(); }));
}

} // namespace game
