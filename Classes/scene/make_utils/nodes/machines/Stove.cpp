/*
 * Switches a burner on with one press and, once allowed, off with another. Both presses go through
 * `awaitPress`, which keeps one handler at a time and disarms the button as it fires. The fire is
 * added to the stove's parent, so the stove must have one before the first press.
 */
#include "scene/make_utils/nodes/machines/Stove.h"

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"

namespace game {

Stove::Stove(const std::string& path, Vec2 flamePosition)
    : Sprite(path),
      stoveButton(add<Button>({257, 74}, 0, "res/frechfries/3/btn_off.png", "", "res/frechfries/3/btn_on.png")),
      firePosition(flamePosition)
{
    awaitPress([this] {
        setOn(true);
        lightFire();
        onSwitchedOn();
    });
}

void Stove::allowSwitchingOff(Callback<> switchedOff)
{
    awaitPress([this, switchedOff = std::move(switchedOff)] {
        setOn(false);
        if (fire)
            fire->removeFromParent();
        sounds().stopAllEffect();
        switchedOff();
    });
}

void Stove::awaitPress(Callback<> pressed)
{
    stoveButton->setTouchEnabled(true);
    stoveButton->onClick = [this, pressed = std::move(pressed)] {
        // Disarming comes before the callback; the other way round it would undo a new
        // `awaitPress` made from within it.
        stoveButton->setTouchEnabled(false);
        pressed();
    };
}

void Stove::setOn(bool value)
{
    stoveOn = value;
    // The lit picture is the one the button shows when it is not bright, hence the negation.
    stoveButton->setBright(!value);
}

void Stove::lightFire()
{
    fire = getParent()->add<Sprite>(firePosition, 4, "res/Sandwich/2/butter/fire1.png");
    fire->run(forever(ActionHelper::createAnimate("res/Sandwich/2/butter/fire%d.png", 1, 3, 0.1)));
    sounds().playEffect("sound/sound1/fire.mp3", true);
}

} // namespace game
