// The endless bar's ring of items and its scrolling.

#include "component/makeComponent/basicComponent/ComponentCycleScroll.h"

#include "depends/Notifications.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double settlingTime = 0.3; // at most this long after the content moved, a touch only stops it

} // namespace

ComponentCycleScroll::ComponentCycleScroll()
{
    scrollView->setDirection(ScrollDirection::Horizontal);
    scrollView->setBounceEnabled(true);
    scrollView->onContainerMoved = [self = Weak(this)] {
        if (self) {
            self->scrollMove();
            self->onContainerMoved();
        }
    };
    watchForCover();
    timer.start(0, [this](double seconds) { timerUpdate(seconds); });
    hear(notifications::ignoreTouchOnce, -2, [this] { ignoreTouchOnce = true; });
    hear(notifications::ignoreAllTouch, -3, [this] { ignoreAllTouch = true; });
    hear(notifications::cancelIgnoreAllTouch, -4, [this] { ignoreAllTouch = false; });
}

void ComponentCycleScroll::onAdd()
{
    scrollView->moveToParent(getOwner(), 0);
    addTouchEventListener();
}

void ComponentCycleScroll::onRemove()
{
    removeTouchEventListener();
}

void ComponentCycleScroll::setMargin(double value)
{
    margin = value;
    resetLink();
}

void ComponentCycleScroll::setCycleScrollSize(Size size)
{
    scrollView->setContentSize(size);
    scrollView->setPosition(-size.middle());
    setInnerContainerSize(size);
    resetLink();
}

void ComponentCycleScroll::setCycleScrollDirection(ScrollDirection direction)
{
    expect(direction == ScrollDirection::Horizontal || direction == ScrollDirection::Vertical,
           "* ComponentCycleScroll: 不支持的方向! *");
    scrollView->setDirection(direction);
    started = false;
    setInnerContainerSize(scrollView->getContentSize());
    resetLink();
}

void ComponentCycleScroll::setInnerContainerSize(Size view)
{
    scrollView->setInnerContainerSize(isHorizontal() ? Size(innerLength, view.height) : Size(view.width, innerLength));
}

void ComponentCycleScroll::pushCustomItem(Widget* item)
{
    if (!expect(item != nullptr, "* ComponentCycleScroll: item不能为空! *"))
        return;
    scrollView->getInnerContainer()->addChild(item);
    items.emplace_back(item);
    resetLink();
}

void ComponentCycleScroll::start()
{
    expect(margin / 2 + margin * static_cast<double>(items.size()) > along(scrollView->getContentSize()) + 50,
           "* ComponentCycleScroll: item太少或margin太小，无法占满一个scroll，无法循环滑动! *");
    started = true;
    scrollView->getInnerContainer()->setPosition(pointAt(-innerLength / 2, 0));
    resetLink();
}

void ComponentCycleScroll::scrollBy(double seconds, Vec2 delta, Callback<> done)
{
    if (!getOwner())
        return;
    ++scrollingBy;
    scrollView->stopGliding();
    updateSwiping();
    Action* arrive = whileAttached([this, done = std::move(done)] {
        --scrollingBy;
        scrollMove();
        updateSwiping();
        done();
    });
    scrollView->getInnerContainer()->run(sequence(moveBy(seconds, delta), arrive));
}

Vec2 ComponentCycleScroll::pointAt(double alongBar, double acrossBar) const
{
    return isHorizontal() ? Vec2(alongBar, acrossBar) : Vec2(acrossBar, alongBar);
}

/// Every item has a place of its own in the middle of the container, and is shown a whole number of rounds of the
/// ring away from it. The layout thus depends on nothing but the container's position, however far that jumps.
void ComponentCycleScroll::resetLink()
{
    const double middle = across(scrollView->getContentSize().middle());
    const double round = margin * static_cast<double>(items.size());
    // An item goes round to the far end once its anchor is this far before the start of the view.
    const double overhang = std::min(itemReach(), (round - along(scrollView->getContentSize())) / 2);
    const double ringEnd = -along(scrollView->getInnerContainerPosition()) - overhang + round;
    double place = innerLength / 2 + margin / 2;
    for (Widget* item : items) {
        const double rounds = started && round > 0 ? std::floor((ringEnd - place) / round) : 0;
        item->setPosition(pointAt(place + rounds * round, middle));
        place += margin;
    }
}

/// How far from its anchor an item may show.
double ComponentCycleScroll::itemReach() const
{
    double length = margin;
    for (const Widget* item : items)
        length = std::max(length, along(item->getContentSize()));
    return length / 2;
}

void ComponentCycleScroll::scrollMove()
{
    justScrolled = true;
    if (started)
        resetLink();
    else
        logDebug("* ComponentCycleScroll: 请调用start()! *");
}

void ComponentCycleScroll::timerUpdate(double seconds)
{
    elapsed += seconds;
    if (elapsed >= settlingTime) {
        justScrolled = false;
        elapsed = 0;
    }
    if (scrollingBy > 0)
        scrollMove();
}

void ComponentCycleScroll::updateSwiping()
{
    scrollView->setTouchEnabled(scrollingBy == 0 && !press.itemMoving);
}

} // namespace game
