#pragma once

#include "engine/input/EventDispatcher.h"
#include "tools/autoplay/Lessons.h"
#include "tools/autoplay/Monkey.h"

#include <optional>

namespace autoplay {

/// A child who knows the game but is clumsy, and so finds its dead ends. It repeats whichever gestures of the script
/// fit what it sees, with a mishap in most of them. When it gets no further it calms down and tries everything.
class Fumbler {
public:
    Fumbler(Player& hands, const Lessons& learnt, unsigned long seed);

    /// Throws `std::runtime_error` at a dead end, and when a sound is left looping.
    void play(double seconds);

private:
    using Path = std::vector<engine::Vec2>;
    /// Happens in the middle of a gesture, and may shorten what is left of it.
    using Mishap = void (Fumbler::*)(Path& rest);

    void doSomething();
    const Lesson& chooseLesson();
    Path fitToStage(const Lesson& lesson);
    void imitate(const Lesson& lesson, Mishap mishap);
    void follow(Path first, Path second = {});
    void step(int finger, Path& rest);
    void lift(int finger, engine::TouchPhase phase = engine::TouchPhase::Ended);

    void letGo(Path& rest);
    void tapAgain(Path& rest);
    void cancel(Path& rest);
    void addSecondFinger(Path& rest);
    void pressBack(Path& rest);
    void visitBackground(Path& rest);

    /// Progress is a picture that has not been shown since the food choice. It never takes the way home.
    void checkProgress();
    void checkSounds();
    double getTimeStuck() const;

    Player& player;
    const Lessons& lessons;
    Dice dice;
    Monkey monkey;
    /// Where each finger is, while it is down.
    std::optional<engine::Vec2> fingers[2];
    engine::Vec2 liftPlace;
    Situation seenOnRoad;
    bool isChoosing = false;
    double progressTime = 0;
    int mishapCount = 0;
    int roadCount = 0;
};

} // namespace autoplay
