/*
 * Keeps the pointers that are down and reports them to the runtime as fingers. Presses and
 * releases go out at once, while moves only change the stored place until `sendMoves` gathers
 * them.
 */
#include "shell/common/Fingers.h"

#include <algorithm>

namespace shell {

using namespace engine;

void Fingers::press(Pointer pointer, Vec2 pixel)
{
    // A pointer pressed twice ends its earlier touch first, which also frees that touch's id.
    release(pointer);
    const Finger finger{findFreeId(), pixel};
    held[pointer] = {finger};
    runtime.touch(TouchPhase::Began, {finger});
}

void Fingers::move(Pointer pointer, Vec2 pixel)
{
    const auto found = held.find(pointer);
    if (found != held.end() && found->second.finger.location != pixel)
        found->second = {{found->second.finger.id, pixel}, true};
}

void Fingers::release(Pointer pointer)
{
    const auto lifted = held.extract(pointer);
    if (!lifted)
        return;
    // Delivers a move still waiting for its frame, so that the touch does not end at a place it
    // never moved to.
    if (lifted.mapped().hasMoved)
        runtime.touch(TouchPhase::Moved, {lifted.mapped().finger});
    runtime.touch(TouchPhase::Ended, {lifted.mapped().finger});
}

void Fingers::cancelAll()
{
    // The map is emptied before the runtime hears of it.
    for (const auto& [pointer, state] : std::exchange(held, {}))
        runtime.touch(TouchPhase::Cancelled, {state.finger});
}

void Fingers::sendMoves()
{
    std::vector<Finger> moved;
    for (auto& [pointer, state] : held)
        if (std::exchange(state.hasMoved, false))
            moved.push_back(state.finger);
    if (!moved.empty())
        runtime.touch(TouchPhase::Moved, moved);
}

int Fingers::findFreeId() const
{
    int id = 0;
    // Finds the lowest unused id: with 0 and 2 held, the next finger gets 1.
    while (std::ranges::any_of(held, [&](const auto& entry) { return entry.second.finger.id == id; }))
        ++id;
    return id;
}

} // namespace shell
