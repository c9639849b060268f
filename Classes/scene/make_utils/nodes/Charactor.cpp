/*
 * Plays the girl's movements and chains what follows them. Follow-ups at a movement's end share
 * the single handler `onMovement`, so a new one replaces the last, while those that depend on time
 * run as actions.
 */
#include "scene/make_utils/nodes/Charactor.h"

#include "depends/Random.h"
#include "depends/audio/SoundConfig.h"

#include <array>

namespace game {

Charactor::Charactor(const std::string& skeletonName) : Skeleton(skeletonName)
{
    setName(skeletonName);
}

void Charactor::playAction(const std::string& movementName, const Callback<>& looped)
{
    play(movementName, Repeat::Loop);
    onEvery(MovementEvent::LoopComplete, looped);
}

void Charactor::playRandomAction()
{
    constexpr std::array cheers{"jump", "good"};
    // The handler stays after the cheer, so each finished loop of breathing starts the breathing
    // again.
    playAction(randomOf(cheers), [this] { play("breath", Repeat::Loop, 0); });
}

void Charactor::walkTo(Vec2 target, double seconds, const Callback<>& arrived)
{
    play("walk");
    run(sequence(moveTo(seconds, target), call(arrived)));
}

void Charactor::standBy()
{
    playOnce("breath", [this] { standBy(); });
}

void Charactor::laugh()
{
    playOnce("happy", [this] { laugh(); });
}

void Charactor::angry()
{
    play("anger", Repeat::Loop);
}

// `done` comes after a fixed time, not at the movement's end, and the greeting loops on until
// something else is played.
void Charactor::sayHi(const Callback<>& done)
{
    play("say_hi", Repeat::Loop);
    run(after(0.8, done));
}

void Charactor::happy(const Callback<>& done)
{
    play("happy", Repeat::Loop);
    run(after(2.2, done));
}

void Charactor::eat(const Callback<>& eaten, const Callback<>& left)
{
    playOnce("eat", [this, eaten, left] {
        eaten();
        playVoiceEat();
        leave(left);
    });
}

void Charactor::leave(const Callback<>& left)
{
    pauseWaiting();
    // Mirrors her for the walk off to the right.
    setScale(-getScale(), getScale());
    if (waitingPanel)
        waitingPanel->run(sequence(scaleTo(0.5, 0), removeSelf()));
    // Forgetting the panel at once, while it still shrinks, makes a later `startWaiting` refuse to
    // run without a new one.
    waitingPanel = nullptr;
    run(after(2.5, left));
    walkTo(getPosition() + Vec2(800, 0), 2.5, leaveCallback);
}

void Charactor::foodReady(const Callback<>& arrived)
{
    play("run", Repeat::Loop);
    // After a second at her place she is parked far outside the screen, not removed.
    run(sequence(placeAt({1568, -216}), moveTo(2.2, {568, -216}), call([this] { play("breath", Repeat::Loop); }),
                 call(arrived), delay(1), placeAt({8888, 8888})));
}

void Charactor::playVoiceStand() const
{
    // Indices 0 to 4 give the even numbers 6 to 14, higher ones 16. The matching lines in
    // `playVoiceEat` are one higher: 7 to 15, and 17.
    cues().playVoiceOver(voiceIndex <= 4 ? 2 * (voiceIndex + 3) : 16);
}

void Charactor::playVoiceEat() const
{
    cues().playVoiceOver(voiceIndex <= 4 ? 2 * voiceIndex + 7 : 17);
}

void Charactor::onEvery(MovementEvent wanted, const Callback<>& handler)
{
    onMovement = [wanted, handler](MovementEvent event, const std::string&) {
        if (event == wanted)
            handler();
    };
}

void Charactor::playOnce(const std::string& movementName, const Callback<>& completed)
{
    play(movementName, Repeat::Once);
    onEvery(MovementEvent::Complete, completed);
}

} // namespace game
