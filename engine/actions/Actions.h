#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

/// The actions. Durations come first and are in seconds. A "by" action adds to whatever else changes the node;
/// a "to" action starts from wherever the node is when its turn comes and ends on its target.
namespace engine {

class Texture;

// Composition. Null parts are left out.

/// Leftover time carries on into the next step. Once stopped, a sequence still runs the instant steps that
/// directly follow the one it is in.
Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);

template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Parts>
Action* together(Parts... parts)
{
    return together(std::vector<Action*>{parts...});
}

Action* repeat(int times, Action* action);
Action* forever(Action* action);
Action* eased(Easing easing, Action* action);
Action* delay(double seconds);
/// A delay followed by a call.
Action* after(double seconds, Callback<> function);

// Instant steps

Action* call(Callback<> function);
Action* show();
Action* hide();
Action* placeAt(Vec2 position);
Action* removeSelf();

// Motion

Action* moveTo(double seconds, Vec2 position);
Action* moveBy(double seconds, Vec2 offset);
Action* jumpTo(double seconds, Vec2 position, double height, int jumps);
Action* jumpBy(double seconds, Vec2 offset, double height, int jumps);
Action* jumpInPlace(double seconds, double height, int jumps);
Action* bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);
/// Turns the shorter way round.
Action* rotateTo(double seconds, double degrees);
Action* rotateBy(double seconds, double degrees);
Action* scaleTo(double seconds, double scale);
Action* scaleTo(double seconds, double across, double up);
Action* scaleBy(double seconds, double factor);

// Appearance

Action* fadeTo(double seconds, int opacity);
Action* fadeIn(double seconds);
Action* fadeOut(double seconds);
/// Leaves the node as visible as it found it.
Action* blink(double seconds, int times);

/// One frame of an animation: a picture, or a rectangle of it counted from its top left.
struct AnimationFrame {
    std::string path;
    Rect region = {};
};

/// Shows the frames in turn on a sprite, which keeps the last one.
Action* animate(double secondsPerFrame, const std::vector<AnimationFrame>& frames);
/// Runs on a progress bar.
Action* progressTo(double seconds, double percentage);

} // namespace engine
