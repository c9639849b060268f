#pragma once

#include "depends/Prelude.h"

namespace game {

/// Judges the way that a finger has come in one move event.
using SwipeTest = Callback<bool(Vec2)>;

inline bool isSwipeDown(Vec2 way)
{
    return way.y < -20;
}

/// Waits for a finger that came down on the node to make a move that passes the test, and calls `swiped` once.
/// The node stays where it is, and keeps the touches on it to itself until then.
void awaitSwipe(Node* node, SwipeTest test, Callback<> swiped);

} // namespace game
