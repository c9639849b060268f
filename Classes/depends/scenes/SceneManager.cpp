/*
 * Wraps a scene in a one-second fade and passes it on to be replaced or pushed. pageTurnTo only
 * builds its transition, which the caller must still hand over.
 */
#include "depends/scenes/SceneManager.h"

#include "engine/nodes/Transitions.h"

namespace game {

constexpr double defaultFadeSeconds = 1;

bool SceneManager::replaceWithDefaultTransition(Scene* scene)
{
    return replaceWithTransition(create<FadeTransition>(defaultFadeSeconds, scene));
}

bool SceneManager::pushWithDefaultTransition(Scene* scene)
{
    return pushWithTransition(create<FadeTransition>(defaultFadeSeconds, scene));
}

Transition* pageTurnTo(Scene* scene, double seconds)
{
    return create<PageTurnTransition>(seconds, scene, PageTurn::Backwards);
}

} // namespace game
