/*
 * Plays at random on the screen for a set time, in rounds: perhaps decline an open question, make
 * one gesture drawn by weight, then pause briefly. Gestures get their places from aim(), which
 * favours shown pictures and keeps mostly clear of the home button, and the Player carries them
 * out. The random choices share one Dice, so the order of its draws shapes the whole run.
 */
#include "tools/autoplay/Monkey.h"

#include "engine/scene/Director.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Sight.h"

namespace autoplay {

using namespace engine;

namespace {

constexpr int secondFinger = 1;
constexpr int mostTriesToDecline = 40;
constexpr const char* quitQuestion = "exit game?";
constexpr const char* homeQuestion = "main menu?";

/// The front-most question's no, or the only button of a notice that has opened over it.
const Node* findHarmlessAnswer()
{
    // Different parents mean that the ok button belongs to a notice over the question, which has
    // to be closed first. Without a shown no button the result is null, even if an ok button is
    // shown.
    const Node* yes = findShown("ui/popup/ok_btn.png");
    const Node* no = findShown("ui/popup/no_btn.png");
    return yes && no && yes->getParent() != no->getParent() ? yes : no;
}

} // namespace

void Monkey::play(double seconds)
{
    player.cancel();
    for (const double end = host().getFrameTime() + seconds; host().getFrameTime() < end && !director().hasEnded();) {
        // The quit question is declined in every round, since quitting would end the run. The home
        // question is left open with the chance leavingShare, so that a later tap may accept it.
        if (isWrittenOnStage(quitQuestion) || !dice.sometimes(leavingShare))
            declineQuestions();
        doSomething();
        player.wait(dice.between(0.02, 0.3));
    }
    player.tilt(0);
}

void Monkey::doSomething()
{
    static constexpr struct {
        double share;
        void (Monkey::*act)();
    } habits[] = {{0.30, &Monkey::tap},        {0.08, &Monkey::doubleTap},
                  {0.25, &Monkey::drag},       {0.10, &Monkey::swipe},
                  {0.08, &Monkey::scribble},   {0.08, &Monkey::useTwoFingers},
                  {0.04, &Monkey::cancelDrag}, {0.04, &Monkey::tilt},
                  {0.015, &Monkey::pressBack}, {0.015, &Monkey::visitBackground}};
    // The shares add up to 1. A choice of 0.5 becomes 0.2 after tap, 0.12 after doubleTap and
    // -0.13 at drag, which is then played.
    double choice = dice.between(0, 1);
    for (const auto& habit : habits)
        if ((choice -= habit.share) < 0)
            return (this->*habit.act)();
}

void Monkey::declineQuestions()
{
    for (int tries = 0; isWrittenOnStage(quitQuestion) || isWrittenOnStage(homeQuestion); ++tries) {
        if (tries == mostTriesToDecline)
            throw std::runtime_error("the back key's question cannot be declined");
        player.wait(0.6); // until the dialog has stopped bouncing
        if (const Node* button = findHarmlessAnswer())
            player.tap(getMiddleInWorld(*button));
        player.wait(0.35); // until it has gone
    }
}

void Monkey::tap()
{
    player.tap(aim());
}

void Monkey::doubleTap()
{
    tap();
    player.wait(dice.between(0, 0.15));
    player.tap(player.getFingerPlace());
}

void Monkey::drag()
{
    player.down(aim());
    player.carryAndDrop(aim());
}

void Monkey::swipe()
{
    // Kept in a statement of its own because C++ leaves the order of function arguments open, and
    // these draws have to come before those of stray.
    const Vec2 from = aim();
    player.swipe(from, stray(300));
}

void Monkey::scribble()
{
    const Vec2 centre = aim();
    const double radius = dice.between(20, 120);
    player.down(centre);
    player.circle(centre, radius, dice.between(0.3, 2));
    player.up();
}

void Monkey::useTwoFingers()
{
    player.down(aim());
    player.down(dice.sometimes(0.5) ? player.getFingerPlace() : aim(), secondFinger);
    for (const int finger : {0, secondFinger})
        if (dice.sometimes(0.6))
            player.move(aim(), 0.2, finger);
    // Either finger may leave first. The two calls below lift whichever is still down, so one
    // finger is told to lift twice.
    player.up(dice.sometimes(0.5) ? 0 : secondFinger);
    player.up();
    player.up(secondFinger);
}

void Monkey::cancelDrag()
{
    player.down(aim());
    if (dice.sometimes(0.7))
        player.move(aim(), 0.2);
    player.cancel();
}

void Monkey::tilt()
{
    player.tilt(dice.sometimes(0.3) ? 0 : dice.between(-1, 1));
}

void Monkey::pressBack()
{
    player.back();
}

void Monkey::visitBackground()
{
    if (dice.sometimes(0.5))
        player.down(aim());
    player.background();
    player.wait(dice.between(0, 1));
    player.foreground();
    player.cancel();
}

Vec2 Monkey::aim()
{
    const Vec2 place = aimAnywhere();
    // Each new place on the home button gets its own chance to be kept; otherwise the search
    // starts over.
    return isOnHomeButton(place) && !dice.sometimes(leavingShare) ? aim() : place;
}

Vec2 Monkey::aimAnywhere()
{
    const std::vector<Node*> pictures = findShownPictures();
    // The check for an empty list comes first, so that dice.below is not asked to choose among 0
    // pictures.
    if (pictures.empty() || dice.sometimes(0.15)) {
        const Size screen = director().getVisibleSize();
        return {dice.between(0, screen.width), dice.between(0, screen.height)};
    }
    const Vec2 middle = getMiddleInWorld(*pictures[dice.below(pictures.size())]);
    return dice.sometimes(0.3) ? middle + stray(60) : middle;
}

Vec2 Monkey::stray(double reach)
{
    return {dice.between(-reach, reach), dice.between(-reach, reach)};
}

} // namespace autoplay
