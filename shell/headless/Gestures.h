#pragma once

#include "engine/input/EventDispatcher.h"

#include <functional>
#include <map>

namespace shell {

/// A simulated player's fingers and patience. Places are points of the view and times are game seconds.
/// Every touch event is followed by one frame, as on a real screen.
class Gestures {
public:
    virtual ~Gestures() = default;

    virtual void frame() = 0;
    /// One touch event, for any number of fingers, with no frame after it.
    virtual void touch(engine::TouchPhase phase, const std::vector<engine::Finger>& fingers) = 0;

    void frames(long count);
    void wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = 30);

    /// A finger that is down already is lifted first.
    void down(engine::Vec2 place, int finger = 0);
    /// In a straight line, one event a frame and at least one. A lifted finger moves without touching.
    void move(engine::Vec2 place, double seconds = 0, int finger = 0);
    /// Moves to `radius` above the centre, then clockwise round it at one turn a second.
    void circle(engine::Vec2 centre, double radius, double seconds, int finger = 0);
    void up(int finger = 0) { lift(engine::TouchPhase::Ended, finger); }
    void cancel(int finger = 0) { lift(engine::TouchPhase::Cancelled, finger); }

    /// Down, and up two frames later.
    void tap(engine::Vec2 place, int finger = 0);
    /// Down, then `carryAndDrop`.
    void drag(engine::Vec2 from, engine::Vec2 to, int finger = 0);
    /// A move of half a second, a rest of a tenth, up.
    void carryAndDrop(engine::Vec2 to, int finger = 0);
    /// Down, a move of three frames, up.
    void swipe(engine::Vec2 from, engine::Vec2 by, int finger = 0);

    /// Where the finger is or last was.
    engine::Vec2 getFingerPlace(int finger = 0) { return hand[finger].place; }

private:
    struct FingerState {
        engine::Vec2 place;
        bool isDown = false;
    };

    void send(engine::TouchPhase phase, int finger, engine::Vec2 place);
    void lift(engine::TouchPhase phase, int finger);

    std::map<int, FingerState> hand;
};

} // namespace shell
