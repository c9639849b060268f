#pragma once

#include "depends/Prelude.h"
#include "engine/widgets/Button.h"

namespace game {

/// A stove with its on/off button. The player can switch it on at once, but off only when that has been allowed.
class Stove final : public Sprite {
public:
    /// The fire will burn at `flamePosition` in the stove's parent, at z-order 4: in front of a pan at z-order 3.
    Stove(const std::string& path, Vec2 flamePosition);

    /// The fire burns and its sound loops, until somebody stops all effects.
    Callback<> onSwitchedOn;

    bool isOn() const { return stoveOn; }
    /// The next press puts out the fire, stops all effects and calls back. After it the button does nothing more.
    void allowSwitchingOff(Callback<> switchedOff);

private:
    void awaitPress(Callback<> pressed);
    void setOn(bool value);
    void lightFire();

    Button* stoveButton;
    Weak<Sprite> fire;
    Vec2 firePosition;
    bool stoveOn = false;
};

} // namespace game
