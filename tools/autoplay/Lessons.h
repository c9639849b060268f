#pragma once

#include "engine/core/Geometry.h"

#include <set>
#include <string>
#include <vector>

namespace autoplay {

/// The paths of the pictures that are shown at one moment.
using Situation = std::set<std::string>;

Situation lookAtSituation();
/// From 0, for no picture in common, to 1.
double likeness(const Situation& one, const Situation& other);

/// One gesture of a script, and what there was to see and hear when it began.
struct Lesson {
    Situation situation;
    std::vector<std::string> loopingSounds;
    /// Where the finger was in each frame; empty for a tilt.
    std::vector<engine::Vec2> path = {};
    /// What the finger came down on, and how far from its middle.
    std::string picture = {};
    engine::Vec2 grip = {};
    double tilt = 0;
};

/// Learns the game by watching a script play it.
class Lessons {
public:
    void watchFingerDown(engine::Vec2 place, std::vector<std::string> loopingSounds);
    void watchFrame(engine::Vec2 fingerPlace);
    void watchFingerUp() { isFingerDown = false; }
    void watchTilt(double sideways, std::vector<std::string> loopingSounds);

    const std::vector<Lesson>& getAll() const { return lessons; }
    /// Whether that sound has been heard to loop, with no finger down, in a situation like this one.
    bool belongsTo(const std::string& sound, const Situation& situation) const;

private:
    std::vector<Lesson> lessons;
    bool isFingerDown = false;
};

} // namespace autoplay
