#pragma once

#include "engine/core/Geometry.h"

#include <random>

namespace autoplay {

class Player;

/// A toddler at the screen. It has its own random numbers, so that it leaves the game's choices alone.
class Monkey {
public:
    Monkey(Player& hands, unsigned long seed) : player(hands), random(seed) {}

    /// Finishes the gesture in which the time runs out, and leaves the device level and in the foreground.
    void play(double seconds);

private:
    void doSomething();
    void declineToQuit();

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

    double between(double least, double most);
    bool sometimes(double share) { return between(0, 1) < share; }
    /// Mostly on or near a shown picture, otherwise anywhere.
    engine::Vec2 aim();
    engine::Vec2 stray(double reach);

    Player& player;
    std::mt19937_64 random;
};

} // namespace autoplay
