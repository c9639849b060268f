#pragma once

#include "component/makeComponent/basicComponent/ComponentMasked.h"

namespace game {

/// Lets a liquid sink out of a mask while a finger is held down, or by itself.
class ComponentDrink : public ComponentMasked {
public:
    ComponentDrink();
    using ComponentBase::init;
    bool init(Sprite* mask);

    Callback<> onDrinkStart;
    /// Drinking stopped before the end. Touches count again only after the next `start`.
    Callback<> onDrinkStop;
    Callback<> onFinished;

    void setDrinkSprite(Sprite* liquid);
    void setEnableAutoDrink(bool value);

    void start() override;
    void stop() override;
    /// Refills the drink; it then waits for `start`.
    void reset();

    /// In points a tick, at 60 ticks a second.
    double getDrinkSpeed() const { return _drinkSpeed; }
    void setDrinkSpeed(double value) { _drinkSpeed = value; }
    /// Where a touch must begin, in world coordinates.
    Rect getTriggerDrinkArea() const { return _triggerDrinkArea; }
    void setTriggerDrinkArea(const Rect& value) { _triggerDrinkArea = value; }
    /// How long a touch must be held.
    double getTriggerDrinkTime() const { return _triggerDrinkTime; }
    void setTriggerDrinkTime(double seconds) { _triggerDrinkTime = seconds; }
    /// The liquid's y below which it is gone.
    double getFinishDrinkHeight() const { return _finishDrinkHeight; }
    void setFinishDrinkHeight(double value) { _finishDrinkHeight = value; }

    void drinkTimer(double seconds);
    void drink();
    void finishDrink();
    void addTouchEventListener();
    void removeTouchEventListener();

protected:
    void onRemove() override { removeTouchEventListener(); }

private:
    void beginDrinking();
    void endDrinking();
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();

    double _drinkSpeed = 1;
    Rect _triggerDrinkArea;
    double _triggerDrinkTime = 0.2;
    double _finishDrinkHeight = 0;
    Ref<Sprite> _drinkSprite;
    Ref<TouchListener> _touchListener;
    Vec2 _originalPosition;
    double _holdTime = 0;
    bool _isDrinking = false;
    bool _isTouching = false;
    bool _isFinished = false;
    bool _isAutoDrink = false;
    Timer timer;
};

} // namespace game
