/*
 * Sinks a liquid sprite inside the clipping node by a fixed step on each timer tick, until it
 * passes a finish height. The timer runs from construction on; the other methods mostly set flags
 * that `drinkTimer` reads. With touches, `start` registers a listener, a long enough hold begins
 * the drinking, and lifting the finger goes through `stop`. In automatic mode `start` begins at
 * once. A finished drink cannot begin again until `reset`.
 */
#include "component/makeComponent/basicComponent/ComponentDrink.h"

namespace game {
namespace {

constexpr auto ownerMissing = "* ComponentDrink: owner不能为空! *";

} // namespace

ComponentDrink::ComponentDrink()
{
    timer.start(1.0 / 60, [this](double seconds) { drinkTimer(seconds); });
}

bool ComponentDrink::init(Sprite* mask)
{
    _maskSprite = mask;
    // A mask 200 points high gives 3 - 200 = -197, measured like the liquid's y in the clipping
    // node. Without a mask the height keeps its value.
    if (expect(mask != nullptr, "* ComponentDrink: 遮罩不能为空! *"))
        _finishDrinkHeight = 3 - mask->getContentSize().height;
    _triggerDrinkArea = director().getVisibleRect();
    return true;
}

void ComponentDrink::setDrinkSprite(Sprite* liquid)
{
    if (!expect(liquid != nullptr, "* ComponentDrink: drinkSprite不能为空! *"))
        return;
    if (_drinkSprite)
        _drinkSprite->removeFromParent();
    _drinkSprite = liquid;
    _clippingNode->addChild(liquid);
    // `reset` returns the liquid to this point, so it must be in its full position when it is
    // handed over.
    _originalPosition = liquid->getPosition();
}

void ComponentDrink::setEnableAutoDrink(bool value)
{
    _isAutoDrink = value;
    if (_isAutoDrink)
        removeTouchEventListener();
    else
        addTouchEventListener();
}

void ComponentDrink::start()
{
    expect(getOwner() != nullptr, ownerMissing);
    if (_isFinished)
        logDebug("* ComponentDrink: 已经喝完, 请重置 *");
    else if (_isAutoDrink)
        beginDrinking();
    else
        addTouchEventListener();
}

void ComponentDrink::stop()
{
    expect(getOwner() != nullptr, ownerMissing);
    // Read before `endDrinking` clears it. A finger lifted before the hold time was up only loses
    // its hold time and keeps the listener, so the player can try again without a new `start`.
    const bool wasDrinking = _isDrinking;
    endDrinking();
    if (wasDrinking) {
        removeTouchEventListener();
        onDrinkStop();
    }
}

void ComponentDrink::reset()
{
    if (!_drinkSprite)
        return;
    endDrinking();
    _isTouching = _isFinished = false;
    _drinkSprite->setPosition(_originalPosition);
}

void ComponentDrink::drinkTimer(double seconds)
{
    expect(_triggerDrinkTime > 0, "* ComponentDrink: _triggerDrinkTime必须大于0 *");
    if (_isDrinking) {
        drink();
    } else if (_isTouching && !_isAutoDrink && !_isFinished) {
        _holdTime += seconds;
        // At the default 0.2 seconds this takes about 12 ticks. The liquid first moves on the tick
        // after.
        if (_holdTime >= _triggerDrinkTime)
            beginDrinking();
    }
}

void ComponentDrink::drink()
{
    expect(_drinkSpeed > 0, "* ComponentDrink: _drinkSpeed必须大于0 *");
    if (!_drinkSprite)
        return;
    const Vec2 before = _drinkSprite->getPosition();
    _drinkSprite->setPosition(before - Vec2(0, _drinkSpeed));
    // The position before the step is tested, so the liquid goes one step further. With a speed of
    // 1 and a limit of -197, the tick that starts at -198 finishes and leaves the liquid at -199.
    if (before.y < _finishDrinkHeight)
        finishDrink();
}

void ComponentDrink::finishDrink()
{
    // All state is settled before `onFinished`, so a handler may call `reset` and `start` without
    // having them undone here. `stop` is not used because it would also report `onDrinkStop`.
    _isFinished = true;
    endDrinking();
    removeTouchEventListener();
    onFinished();
}

void ComponentDrink::beginDrinking()
{
    _isDrinking = true;
    onDrinkStart();
}

void ComponentDrink::endDrinking()
{
    _isDrinking = false;
    _holdTime = 0;
}

void ComponentDrink::addTouchEventListener()
{
    // Several paths lead here, and this keeps it to one listener. Before there is an owner nothing
    // happens; `start` registers it later.
    if (_touchListener || !getOwner())
        return;
    _touchListener = create<TouchListener>();
    _touchListener->swallows = true;
    _touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    _touchListener->onEnded = _touchListener->onCancelled = [this](const Touch&) { onTouchEnded(); };
    _touchListener->attachTo(getOwner());
}

void ComponentDrink::removeTouchEventListener()
{
    if (_touchListener)
        std::exchange(_touchListener, nullptr)->detach();
    // Nobody is left to hear the finger lift, and a finger that seemed to stay down would drink on.
    _isTouching = false;
}

bool ComponentDrink::onTouchBegan(const Touch& touch)
{
    if (!_triggerDrinkArea.contains(touch.location))
        return false;
    _isTouching = true;
    return true;
}

void ComponentDrink::onTouchEnded()
{
    _isTouching = false;
    stop();
}

} // namespace game
