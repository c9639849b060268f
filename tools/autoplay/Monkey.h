#pragma once

#include "engine/core/Geometry.h"
#include "tools/autoplay/Dice.h"

namespace autoplay {

class Player;

/// A toddler at the screen.
class Monkey {
public:
    /// `homesickness` is the share of its chances to leave for the home screen that it takes.
    Monkey(Player& hands, unsigned long seed, double homesickness)
        : player(hands), dice(seed), leavingShare(homesickness)
    {}

    /// Finishes the gesture in which the time runs out, and leaves the device level and in the foreground.
    void play(double seconds);
    /// Says no to the back key's questions, if any are open.
    void declineQuestions();

private:
    void doSomething();

    void tap();
    void doubleTap();
    void drag();
    void swipe();
    void scribble();
    void useTwoFingers();
    void cancelDrag();
    void tilt();
    void pressBack();
    void visitBackground();

    /// Mostly on or near a shown picture, otherwise anywhere.
    engine::Vec2 aim();
    engine::Vec2 aimAnywhere();
    engine::Vec2 stray(double reach);

    Player& player;
    Dice dice;
    double leavingShare;
};

} // namespace autoplay
