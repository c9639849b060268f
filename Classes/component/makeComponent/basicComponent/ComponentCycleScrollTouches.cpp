// Taps on the endless bar's items, and dragging them out of it.

#include "component/makeComponent/basicComponent/ComponentCycleScroll.h"

#include <cmath>

namespace game {
namespace {

constexpr double swipeDistance = 20; // along the bar
constexpr double pullDistance = 6;   // across it
constexpr double tapDistance = 15;   // on either axis

} // namespace

void ComponentCycleScroll::setItemMoveDirection(unsigned directions)
{
    // Judged by the bar's present direction, so that has to be set first. One direction across the
    // bar is enough; those along it never match in `pullsItemOut`.
    const unsigned possible = isHorizontal() ? kItemMoveUp | kItemMoveDown : kItemMoveLeft | kItemMoveRight;
    expect((directions & possible) != 0, "* ComponentCycleScroll: 不支持的拖动方向! *");
    itemMoveDirection = directions;
}

void ComponentCycleScroll::hear(const char* event, int priority, Callback<> effect)
{
    notificationListeners.emplace_back(create<CustomListener>(event, std::move(effect)))->attachAt(priority);
}

/// The bar's own listener hears a touch before any node does. This one hears it in the bar's place among the nodes.
void ComponentCycleScroll::watchForCover()
{
    scrollView->add<Node>({}, topmost)->listen<TouchListener>()->onBegan = [self = Weak(this)](const Touch& touch) {
        // The press must already have been recorded by the bar's own listener. If something in
        // front swallows the touch, this is not reached and `isIgnoringTouch` stays true for that
        // press.
        if (self && self->press.finger == touch.id)
            self->press.uncovered = true;
        // Declining the touch means that this node only observes it.
        return false;
    };
}

void ComponentCycleScroll::addTouchEventListener()
{
    touchListener = create<TouchListener>();
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touchListener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    touchListener->attachAt(fixedPriority);
}

void ComponentCycleScroll::removeTouchEventListener()
{
    if (touchListener)
        std::exchange(touchListener, nullptr)->detach();
    // Cleared before `updateSwiping`, which would otherwise still see a moving item and keep the
    // scroll view locked.
    press = {};
    updateSwiping();
}

/// The newest finger counts, so that a resting hand blocks nothing; but an item that is being dragged keeps its own.
bool ComponentCycleScroll::onTouchBegan(const Touch& touch)
{
    if (press.itemMoving)
        return false;
    const bool listening = isEnabled() && !ignoreAllTouch && getOwner()->isRunning() && getOwner()->isVisibleInTree();
    Widget* item = listening && !justScrolled ? itemAt(touch.location) : nullptr;
    if (!item)
        return false;
    // A request to ignore one touch lasts until the next press that lands on an item.
    ignoreTouchOnce = false;
    // With a positive priority this listener runs after the nodes, too late for the watcher to
    // mark the press, so it starts out uncovered.
    press = {.finger = touch.id, .touchedItem = item, .uncovered = fixedPriority > 0};
    return true;
}

void ComponentCycleScroll::onTouchMoved(const Touch& touch)
{
    if (touch.id != press.finger || !press.touchedItem || !enableMoveItem || press.itemMoveRefused || isIgnoringTouch())
        return;
    const Vec2 way = touch.location - touch.startLocation;
    if (press.itemMoving)
        onItemMoving(press.touchedItem, touch);
    else if (std::abs(along(way)) > swipeDistance)
        press.touchedItem = nullptr;
    else if (pullsItemOut(way))
        beginItemMove(touch);
}

void ComponentCycleScroll::onTouchEnded(const Touch& touch)
{
    const Vec2 way = touch.location - touch.startLocation;
    const bool tapped = touch.id == press.finger && !press.carriesItem() && std::abs(way.x) < tapDistance &&
                        std::abs(way.y) < tapDistance;
    // Item and tap are worked out before `onTouchCancelled` clears the press they are read from. A
    // refused drag can still end as a tap, an allowed one cannot.
    Widget* const item = isIgnoringTouch() ? nullptr : press.touchedItem.get();
    onTouchCancelled(touch);
    if (tapped && item)
        onItemClicked(item, touch);
}

void ComponentCycleScroll::onTouchCancelled(const Touch& touch)
{
    if (touch.id != press.finger)
        return;
    // The press is emptied before the callback, so that a handler which stops the bar or starts
    // something new finds no drag under way.
    const Press ended = std::exchange(press, {});
    updateSwiping();
    if (ended.carriesItem())
        onItemMoveEnded(ended.touchedItem, touch);
}

Widget* ComponentCycleScroll::itemAt(Vec2 worldPoint) const
{
    if (scrollView->boxContains(worldPoint))
        for (Widget* item : items)
            if (Rect({0, 0}, item->getContentSize()).contains(item->toLocal(worldPoint)))
                return item;
    return nullptr;
}

bool ComponentCycleScroll::pullsItemOut(Vec2 way) const
{
    const unsigned forwards = isHorizontal() ? kItemMoveUp : kItemMoveRight;
    const unsigned backwards = isHorizontal() ? kItemMoveDown : kItemMoveLeft;
    // Positive means up on a horizontal bar and right on a vertical one.
    return std::abs(across(way)) > pullDistance && (itemMoveDirection & (across(way) > 0 ? forwards : backwards)) != 0;
}

void ComponentCycleScroll::beginItemMove(const Touch& touch)
{
    // Set before asking, so swiping is already locked during the callback. A refusal keeps this
    // flag, and the bar stays still until the finger lifts. Without a callback, dragging is
    // allowed.
    press.itemMoving = true;
    updateSwiping();
    press.itemMoveRefused = onItemMoveBegan && !onItemMoveBegan(press.touchedItem, touch);
}

} // namespace game
