/*
 * Measures how far a transition has come, which tells SceneStack when to finish it.
 */
#include "engine/scene/Transition.h"

namespace engine {

Transition::Transition(double seconds, Scene* destination)
    : incoming(destination ? destination : create<Scene>()), duration(seconds)
{
    enableUpdates();
}

double Transition::getProgress() const
{
    // The margin absorbs rounding in the summed time; a duration of zero gives 1 without a
    // division.
    return elapsed < duration - 1e-6 ? elapsed / duration : 1;
}

} // namespace engine
