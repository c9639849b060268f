/*
 * Records a script's gestures as lessons and compares sets of shown pictures. A finger that comes
 * down opens a lesson, and each watched frame adds to the newest one until the finger goes up. A
 * tilt makes a lesson without a path.
 */
#include "tools/autoplay/Lessons.h"

#include "tools/autoplay/Sight.h"

#include <algorithm>

namespace autoplay {

using namespace engine;

namespace {

/// The picture whose very middle is at that place, or else the front-most under it. Hints only point at things.
const Node* findTouched(Vec2 place)
{
    const Node* frontMost = nullptr;
    const Node* aimedAt = nullptr;
    // Later hits replace earlier ones, so this relies on the pictures being listed from back to
    // front.
    for (const Node* node : findShownPictures()) {
        if (!node->boxContains(place) || node->getPicturePath().starts_with("ui/tips/"))
            continue;
        frontMost = node;
        if (getMiddleInWorld(*node).distanceTo(place) < 1)
            aimedAt = node;
    }
    return aimedAt ? aimedAt : frontMost;
}

} // namespace

Situation lookAtSituation()
{
    Situation situation;
    for (const Node* node : findShownPictures())
        situation.insert(node->getPicturePath());
    return situation;
}

double likeness(const Situation& one, const Situation& other)
{
    const auto shared = std::ranges::count_if(one, [&other](const std::string& path) { return other.contains(path); });
    // Shared paths divided by all distinct ones: {a, b, c} and {b, c, d} give 2 / (3 + 3 - 2) =
    // 0.5. Returning 0 early also avoids 0 / 0 for two empty sets.
    return shared == 0
               ? 0
               : static_cast<double>(shared) / static_cast<double>(std::ssize(one) + std::ssize(other) - shared);
}

void Lessons::watchFingerDown(Vec2 place, std::vector<std::string> loopingSounds)
{
    isFingerDown = true;
    lessons.push_back({lookAtSituation(), std::move(loopingSounds)});
    if (const Node* touched = findTouched(place)) {
        lessons.back().picture = touched->getPicturePath();
        lessons.back().grip = place - getMiddleInWorld(*touched);
    }
}

void Lessons::watchFrame(Vec2 fingerPlace)
{
    if (isFingerDown)
        lessons.back().path.push_back(fingerPlace);
}

void Lessons::watchTilt(double sideways, std::vector<std::string> loopingSounds)
{
    // A tilt under a held finger adds nothing, or `watchFrame()` would append the rest of the
    // finger's path to the tilt's lesson.
    if (sideways != 0 && !isFingerDown)
        lessons.push_back(
            {.situation = lookAtSituation(), .loopingSounds = std::move(loopingSounds), .tilt = sideways});
}

bool Lessons::belongsTo(const std::string& sound, const Situation& situation) const
{
    return std::ranges::any_of(lessons, [&](const Lesson& lesson) {
        return std::ranges::count(lesson.loopingSounds, sound) > 0 && likeness(lesson.situation, situation) > 0.25;
    });
}

} // namespace autoplay
