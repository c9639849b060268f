#include "tools/autoplay/Fumbler.h"

#include "engine/scene/Director.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Sight.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

using namespace engine;

namespace {

constexpr double secondsUntilCalm = 20;
constexpr double secondsUntilDeadEnd = 400;
constexpr double longestLoop = 8;
constexpr const char* foodChoice = "ui/choose/bg.png";
/// A tap or a swipe.
constexpr std::size_t framesOfFlick = 5;

/// Where the lesson's grip can be taken now: on a picture like the one that was touched, or failing that on whatever
/// is new, such as the knife with another sauce.
std::vector<Vec2> findGrips(const Lesson& lesson)
{
    std::vector<Vec2> onSame;
    std::vector<Vec2> onNew;
    for (const Node* node : findShownPictures(lesson.grip.length())) {
        const Vec2 grip = getMiddleInWorld(*node) + lesson.grip;
        if (!director().getVisibleRect().contains(grip))
            continue;
        if (node->getPicturePath() == lesson.picture)
            onSame.push_back(grip);
        else if (!lesson.situation.contains(node->getPicturePath()))
            onNew.push_back(grip);
    }
    return onSame.empty() ? onNew : onSame;
}

} // namespace

Fumbler::Fumbler(Player& hands, const Lessons& learnt, unsigned long seed)
    : player(hands), lessons(learnt), dice(seed), monkey(hands, seed + 1, 0)
{}

void Fumbler::play(double seconds)
{
    if (lessons.getAll().empty())
        throw std::runtime_error("the script has shown no gesture to learn from");
    player.cancel();
    progressTime = host().getFrameTime();
    // It does not stop while it is stuck, or a late dead end would pass.
    for (const double end = progressTime + seconds; host().getFrameTime() < end || getTimeStuck() > secondsUntilCalm;) {
        doSomething();
        monkey.declineQuestions();
        checkSounds();
        player.wait(dice.between(0, dice.sometimes(0.5) ? 0.2 : 1));
        checkProgress();
    }
    std::printf("fumbled along %d roads with %d mishaps\n", roadCount, mishapCount);
}

void Fumbler::doSomething()
{
    static constexpr Mishap mishaps[] = {
        &Fumbler::letGo,           &Fumbler::tapAgain,        &Fumbler::tapAgain,
        &Fumbler::cancel,          &Fumbler::addSecondFinger, &Fumbler::addSecondFinger,
        &Fumbler::addSecondFinger, &Fumbler::pressBack,       &Fumbler::visitBackground};
    const bool isCalm = getTimeStuck() > secondsUntilCalm;
    if (dice.sometimes(0.1))
        monkey.play(0.01);
    else
        imitate(chooseLesson(), isCalm || dice.sometimes(0.3) ? nullptr : mishaps[dice.below(std::size(mishaps))]);
}

/// The longer it is stuck, the less a lesson has to fit.
const Lesson& Fumbler::chooseLesson()
{
    const Situation situation = lookAtSituation();
    const double choosiness = dice.between(4, getTimeStuck() > secondsUntilCalm ? 12 : 30);
    std::vector<double> weights;
    for (const Lesson& lesson : lessons.getAll()) {
        const bool isAtHand = lesson.picture.empty() || situation.contains(lesson.picture);
        weights.push_back(std::pow(0.01 + likeness(lesson.situation, situation), choosiness / 2) *
                          (isAtHand ? 1 : 0.1));
    }
    return lessons.getAll()[dice.weighted(weights)];
}

/// What was touched may lie elsewhere now. A flick goes there with it; a longer gesture fetches it first.
Fumbler::Path Fumbler::fitToStage(const Lesson& lesson)
{
    const std::vector<Vec2> grips = findGrips(lesson);
    Path path = lesson.path;
    if (!path.empty() && !grips.empty() && dice.sometimes(0.8)) {
        const Vec2 shift = grips[dice.below(grips.size())] - path.front();
        if (path.size() <= framesOfFlick)
            for (Vec2& place : path)
                place += shift;
        else if (shift.length() > 1)
            for (const double share : {0.25, 0.5, 0.75, 1.0})
                path.insert(path.begin(), lesson.path.front() + shift * share);
    }
    return path.empty() || isOnHomeButton(path.front()) ? Path() : path;
}

void Fumbler::imitate(const Lesson& lesson, Mishap mishap)
{
    Path rest = fitToStage(lesson);
    player.tilt(lesson.tilt);
    if (lesson.tilt != 0)
        player.wait(dice.between(0, 0.5));
    if (mishap) {
        // Often at the very end, where a drop is about to set something off.
        const std::size_t framesLeft = rest.empty() || dice.sometimes(0.3) ? 0 : dice.below(rest.size());
        for (; rest.size() > framesLeft; player.frame())
            step(0, rest);
        if (rest.empty() && dice.sometimes(0.5)) {
            lift(0);
            player.wait(dice.between(0, 0.6));
        }
        ++mishapCount;
        (this->*mishap)(rest);
    }
    follow(rest);
    player.tilt(0);
}

/// Both fingers go their ways in the same frames, and each is lifted at the end of its own.
void Fumbler::follow(Path first, Path second)
{
    for (; !first.empty() || !second.empty() || fingers[0] || fingers[1]; player.frame()) {
        step(0, first);
        step(1, second);
    }
}

void Fumbler::step(int finger, Path& rest)
{
    if (rest.empty())
        return lift(finger);
    const Vec2 place = rest.front();
    rest.erase(rest.begin());
    if (const auto before = std::exchange(fingers[finger], place); before != place)
        player.touch(before ? TouchPhase::Moved : TouchPhase::Began, {{finger, place}});
}

void Fumbler::lift(int finger, TouchPhase phase)
{
    if (const auto place = std::exchange(fingers[finger], std::nullopt)) {
        liftPlace = *place;
        player.touch(phase, {{finger, liftPlace}});
    }
}

void Fumbler::letGo(Path& rest)
{
    rest.clear();
}

void Fumbler::tapAgain(Path& rest)
{
    follow({});
    player.wait(dice.between(0, 0.15));
    rest = isOnHomeButton(liftPlace) ? Path() : Path{liftPlace, liftPlace};
}

void Fumbler::cancel(Path& rest)
{
    lift(0, TouchPhase::Cancelled);
    rest.clear();
}

/// It makes a gesture of its own, or rests on what the first one holds.
void Fumbler::addSecondFinger(Path& rest)
{
    const bool joinsIn = fingers[0] && !isOnHomeButton(*fingers[0]) && dice.sometimes(0.3);
    follow(std::exchange(rest, {}), joinsIn ? Path(1 + dice.below(60), *fingers[0]) : fitToStage(chooseLesson()));
}

/// The finger goes on beneath the question, which is answered afterwards.
void Fumbler::pressBack(Path& rest)
{
    player.back();
    follow(std::exchange(rest, {}));
    player.wait(dice.between(0, 2));
}

void Fumbler::visitBackground(Path& rest)
{
    player.background();
    player.wait(dice.between(0, 1));
    player.foreground();
    cancel(rest);
}

void Fumbler::checkProgress()
{
    Situation situation = lookAtSituation();
    const bool wasChoosing = std::exchange(isChoosing, situation.contains(foodChoice));
    if (isChoosing && !wasChoosing) {
        seenOnRoad.clear();
        ++roadCount;
    }
    const std::size_t seenBefore = seenOnRoad.size();
    seenOnRoad.merge(situation);
    if (seenOnRoad.size() > seenBefore)
        progressTime = host().getFrameTime();
    else if (getTimeStuck() > secondsUntilDeadEnd)
        throw std::runtime_error(formatted("a dead end: nothing new since second %.0f", progressTime));
}

void Fumbler::checkSounds()
{
    for (const std::string& sound : player.getLoopingSounds()) {
        const auto hasEnded = [&] { return std::ranges::count(player.getLoopingSounds(), sound) == 0; };
        if (!lessons.belongsTo(sound, lookAtSituation()) && !player.waitUntil(hasEnded, longestLoop))
            throw std::runtime_error(
                formatted("%s is left looping at second %.0f", sound.c_str(), host().getFrameTime()));
    }
}

double Fumbler::getTimeStuck() const
{
    return host().getFrameTime() - progressTime;
}

} // namespace autoplay
