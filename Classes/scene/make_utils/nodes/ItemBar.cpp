/*
 * Slides a bar of choices in and out at the top of the screen. `slideIn` and `slideOut` move it
 * relatively and only cancel out in pairs, while `slideTo` sets an absolute place.
 */
#include "scene/make_utils/nodes/ItemBar.h"

#include "depends/layout/CMVisibleRect.h"

namespace game {
namespace {

constexpr double slideTime = 0.5;
constexpr double slideDistance = 200;

Vec2 placeBelowTop(double distance)
{
    return CMVisibleRect::getPosition(480, distance, kBorderNone, kBorderTop);
}

} // namespace

ItemBar::ItemBar() : Sprite("ui/tips/choose_all.png")
{
    setAnchor({0.5, 1});
    // The anchor is the top edge: it starts 170 above the screen's top, and one `slideIn` brings
    // it 30 below.
    Sprite::setPosition(placeBelowTop(-170));
}

void ItemBar::slideIn(Callback<> arrived)
{
    run(sequence(moveBy(slideTime, {0, -slideDistance}), call(std::move(arrived))));
}

void ItemBar::slideOut()
{
    run(moveBy(slideTime, {0, slideDistance}));
}

void ItemBar::slideTo(double belowTop)
{
    // A relative slide still running would push the bar off its target.
    stopAllActions();
    run(moveTo(slideTime, placeBelowTop(belowTop)));
}

ComponentCycleScroll* ItemBar::showList(double margin, const std::vector<std::string>& icons, int firstTag)
{
    removeAllChildren();
    auto* holder = add<Node>(getContentSize().middle(), 5);
    list = attachItemList(holder, {getContentSize().width - 100, 90}, margin, icons, firstTag);
    return list;
}

} // namespace game
