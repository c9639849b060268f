#pragma once

#include "engine/host/Runtime.h"

#include <cstdint>
#include <map>

namespace shell {

/// Turns the pointers of a window, which move at any rate, into fingers that move at most once a frame.
class Fingers {
public:
    /// The window system's name for a mouse or for a finger on a screen.
    using Pointer = std::int64_t;

    explicit Fingers(engine::Runtime& target) : runtime(target) {}

    void press(Pointer pointer, engine::Vec2 pixel);
    void move(Pointer pointer, engine::Vec2 pixel);
    void release(Pointer pointer);
    void cancelAll();
    /// Sends the frame's moves, as one event.
    void sendMoves();

private:
    struct Held {
        engine::Finger finger;
        bool hasMoved = false;
    };

    int findFreeId() const;

    engine::Runtime& runtime;
    std::map<Pointer, Held> held;
};

} // namespace shell
