// Choosing one of four sauces, and what their flows share.

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

constexpr int sauceCount = 4;
constexpr double iconScale = 0.9;

/// The icons lie evenly between the bar's margins.
double iconX(int index)
{
    constexpr double barWidth = 728;
    constexpr double margin = 50;
    constexpr double iconWidth = iconScale * 131;
    constexpr double gap = (barWidth - 2 * margin - sauceCount * iconWidth) / (sauceCount - 1);
    return margin + 65 + (iconWidth + gap) * index;
}

void orderSauce(int index)
{
    auto sandwich = foodOrder().getSandwichFood();
    sandwich.sauceName = LunchBoxManager::getSauceNameByIndex(index);
    foodOrder().setSandwichFood(sandwich);
}

} // namespace

void SandwichMakeScene::showSauceScroll()
{
    playSound("sound/voice over1/food_sandwich/choose a flavor.mp3");
    for (int index = 0; index < sauceCount; ++index) {
        Widget* icon = createListItem(formatted("res/Sandwich/2/icon/%d.png", index), index);
        icon->setScale(iconScale);
        icon->setPosition({iconX(index), chooseBar->getContentSize().height / 2});
        chooseBar->addChild(icon);
        auto* tap = icon->attach<ComponentTouchMove>();
        tap->setIsCanMove(false);
        tap->onClick = [this, index](const Touch&) { chooseSauce(index); };
    }
    chooseBar->slideIn();
}

void SandwichMakeScene::chooseSauce(int index)
{
    static constexpr void (SandwichMakeScene::*flows[sauceCount])() = {
        &SandwichMakeScene::makeKetchup,
        &SandwichMakeScene::makeKetchup,
        &SandwichMakeScene::makeKetchup,
        &SandwichMakeScene::makeKetchup,
    };
    for (Node* icon : chooseBar->getChildren())
        icon->removeAllComponents();
    removeScroll();
    orderSauce(index);
    (this->*flows[index])();
}

void SandwichMakeScene::addSauceBowl(int z)
{
    sauceBowl = contentLayer->add<BowlNode>({}, z, "res/Sandwich/3/bowl2.png", "res/Sandwich/3/bowl1.png");
}

void SandwichMakeScene::letPlayerPour(LiquidNode* container, Vec2 pourPoint, Callback<> poured)
{
    container->onArrive = [this, container] {
        hints().removeMoveTip();
        hints().showAccelerateTip(this, container->getAnchorInWorld() + Vec2(-150, 0), false);
    };
    container->setPourWorldPoint(pourPoint, std::move(poured));
}

void SandwichMakeScene::showStream(const std::string& frames, int firstFrame, Vec2 place, Callback<> dried)
{
    auto* stream = contentLayer->add<Sprite>(place, 10, formatted(frames.c_str(), firstFrame));
    stream->run(sequence(repeat(3, ActionHelper::createAnimate(frames, firstFrame, firstFrame + 2, 0.1)),
                         call([] { hints().removeAllTips(); }), removeSelf(), call(std::move(dried))));
}

} // namespace game
