// Choosing one of four sauces.

#include "depends/audio/CMAudioUtil.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

// Also the length of the flow table in chooseSauce and the number of icon pictures, 0.png to
// 3.png.
constexpr int sauceCount = 4;
constexpr double iconScale = 0.9;

/// The icons lie evenly between the bar's margins.
double iconX(int index)
{
    // An icon is 117.9 wide, which leaves gaps of about 52.1, so the four stand at x = 115, 285,
    // 455 and 625.
    constexpr double barWidth = 728;
    constexpr double margin = 50;
    constexpr double iconWidth = iconScale * 131;
    constexpr double gap = (barWidth - 2 * margin - sauceCount * iconWidth) / (sauceCount - 1);
    return margin + 65 + (iconWidth + gap) * index;
}

// Works on a copy, so the choice takes effect only when the sandwich is handed back.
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
        auto* tap = ComponentTouchMove::attachDetector(icon);
        tap->onClick = [this, index](const Touch&) { chooseSauce(index); };
    }
    chooseBar->slideIn();
}

void SandwichMakeScene::chooseSauce(int index)
{
    // Indexed by the icon's number, so the order must agree with the icon pictures and with
    // getSauceNameByIndex.
    static constexpr void (SandwichMakeScene::*flows[sauceCount])() = {
        &SandwichMakeScene::makeButter,
        &SandwichMakeScene::makeKetchup,
        &SandwichMakeScene::makeMayo,
        &SandwichMakeScene::makePesto,
    };
    // Takes the tap detectors off first, so that a second tap while the bar slides out can't start
    // another flow.
    for (Node* icon : chooseBar->getChildren())
        icon->removeAllComponents();
    removeScroll();
    orderSauce(index);
    const auto flow = flows[index];
    (this->*flow)();
}

void SandwichMakeScene::addSauceBowl(int z)
{
    sauceBowl = contentLayer->add<BowlNode>({}, z, "res/Sandwich/3/bowl2.png", "res/Sandwich/3/bowl1.png");
}

} // namespace game
