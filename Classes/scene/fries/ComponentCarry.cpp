/*
 * Wires the touch callbacks so that a press halts the owner's actions and a release asks the drop
 * callback, whose answer either disables the touch or sends the owner home.
 */
#include "scene/fries/ComponentCarry.h"

namespace game {

ComponentCarry::ComponentCarry()
{
    setName("cTouch");
    onBegan = [this](const Touch&) { getOwner()->stopAllActions(); };
    onCancelled = [this](const Touch&) { back(); };
}

void ComponentCarry::offer(Vec2 home, Drop drop)
{
    setBackToOriginal(true, home);
    unlock();
    onEnded = [this, drop = std::move(drop)](const Touch& touch) {
        getOwner()->stopAllActions(); // another finger may have sent it home
        if (drop(touch))
            setEnabled(false);
        else
            back();
    };
}

void ComponentCarry::lock()
{
    setEnabled(false);
    back();
}

} // namespace game
