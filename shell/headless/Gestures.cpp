#include "shell/headless/Gestures.h"

#include "shell/headless/SimulatedDevice.h"

#include <cmath>

namespace shell {

using namespace engine;

namespace {

constexpr double frameSeconds = 1 / SimulatedDevice::framesPerSecond;

long toFrames(double seconds)
{
    return std::lround(seconds / frameSeconds);
}

} // namespace

void Gestures::frames(long count)
{
    for (; count > 0; --count)
        frame();
}

void Gestures::wait(double seconds)
{
    frames(toFrames(seconds));
}

bool Gestures::waitUntil(const std::function<bool()>& condition, double limit)
{
    for (long left = toFrames(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Gestures::down(Vec2 place, int finger)
{
    up(finger);
    hand[finger].isDown = true;
    send(TouchPhase::Began, finger, place);
}

void Gestures::move(Vec2 place, double seconds, int finger)
{
    const Vec2 start = getFingerPlace(finger);
    const long steps = std::max(1L, toFrames(seconds));
    for (long step = 1; step <= steps; ++step)
        send(TouchPhase::Moved, finger, mix(start, place, static_cast<double>(step) / static_cast<double>(steps)));
}

void Gestures::circle(Vec2 centre, double radius, double seconds, int finger)
{
    for (long step = 0; step <= toFrames(seconds); ++step) {
        const double angle = 2 * pi * static_cast<double>(step) * frameSeconds;
        send(TouchPhase::Moved, finger, centre + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
}

void Gestures::tap(Vec2 place, int finger)
{
    down(place, finger);
    frame();
    up(finger);
}

void Gestures::drag(Vec2 from, Vec2 to, int finger)
{
    down(from, finger);
    carryAndDrop(to, finger);
}

void Gestures::carryAndDrop(Vec2 to, int finger)
{
    move(to, 0.5, finger);
    wait(0.1);
    up(finger);
}

void Gestures::swipe(Vec2 from, Vec2 by, int finger)
{
    down(from, finger);
    move(from + by, 3 * frameSeconds, finger);
    up(finger);
}

void Gestures::send(TouchPhase phase, int finger, Vec2 place)
{
    hand[finger].place = place;
    if (hand[finger].isDown)
        touch(phase, {{finger, place}});
    frame();
}

void Gestures::lift(TouchPhase phase, int finger)
{
    if (hand[finger].isDown)
        send(phase, finger, getFingerPlace(finger));
    hand[finger].isDown = false;
}

} // namespace shell
