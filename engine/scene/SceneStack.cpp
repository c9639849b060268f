/*
 * Carries out scene changes in two stages: request stores at most one, and applyChanges performs
 * it between frames. A transition sits on top of the stack like a scene; while it does,
 * applyChanges only watches its progress, and a stored change waits. When the progress reaches 1,
 * finish puts the incoming scene in its place. Scenes leave through dismiss, which looks at the
 * stack to tell a covered scene from one that is gone, so the stack must be updated before it is
 * called.
 */
#include "engine/scene/SceneStack.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

bool SceneStack::request(Change change)
{
    if (pending || switching)
        return false;
    if (const Transition* transition = getTransition()) {
        // Only a node inside the incoming scene may ask during a transition. The acting node is
        // known just while the scheduler advances nodes, so a request from elsewhere is refused.
        const Node* asker = scheduler().getActingNode();
        if (!asker || !asker->isWithin(transition->incoming))
            return false;
    }
    pending = std::move(change);
    return true;
}

void SceneStack::applyChanges()
{
    if (const Ref<Transition> transition = getTransition()) {
        if (transition->getProgress() >= 1)
            finish(*transition);
    } else if (pending) {
        events().cancelTouches();
        // The stored change is emptied before it is applied, so that the arriving scene can ask
        // for the next one while it enters.
        apply(*std::exchange(pending, std::nullopt));
    }
}

void SceneStack::apply(const Change& change)
{
    // Holds the old scene, since popping may drop the stack's reference. A push leaves it on the
    // stack.
    const Ref<Scene> leaving = getRunning();
    if (leaving && change.kind != Kind::Push)
        scenes.pop_back();
    if (change.scene)
        scenes.push_back(change.scene);

    if (Transition* transition = getTransition()) {
        // The old scene is not dismissed yet: it stays on stage until finish.
        transition->outgoing = leaving;
        transition->onEnter();
        transition->incoming->onEnter();
        return;
    }
    dismiss(leaving);
    if (Scene* arriving = getRunning()) {
        arriving->onEnter();
        arriving->onEnterFinished();
    } else {
        director().end();
    }
}

void SceneStack::finish(Transition& transition)
{
    // Comes first, so that dismiss no longer finds the transition on the stack and stops it for
    // good. An outgoing scene covered by a push is still found and keeps its actions and timers.
    scenes.back() = transition.incoming;
    dismiss(transition.outgoing);
    dismiss(&transition);
    transition.incoming->onEnterFinished();
}

/// Takes a scene off stage; one that is no longer on the stack is finished with.
void SceneStack::dismiss(Scene* scene)
{
    if (!scene)
        return;
    keepUntilFrameEnds(scene);
    // Makes request refuse whatever the scene asks for in onExit.
    switching = true;
    if (scene->isRunning())
        scene->onExit();
    switching = false;
    if (std::ranges::find(scenes, scene, &Ref<Scene>::get) == scenes.end())
        scene->stopEverything();
}

void SceneStack::dropCovered()
{
    while (scenes.size() > 1) {
        const Ref<Scene> covered = scenes.front();
        scenes.erase(scenes.begin());
        if (!covered->isRunning()) // the old scene of a transition is dismissed when that ends
            dismiss(covered);
    }
}

void SceneStack::clear()
{
    pending.reset();
    events().cancelTouches();
    if (const Transition* transition = getTransition()) {
        // The stack holds just the transition, so its two scenes are slipped in beneath it to be
        // dismissed too. A missing outgoing scene is null, which dismiss passes over. One that was
        // pushed over is now listed twice, and is stopped when its last entry goes.
        scenes.insert(scenes.end() - 1, {transition->outgoing, transition->incoming});
    }
    while (!scenes.empty()) {
        const Ref<Scene> top = scenes.back();
        scenes.pop_back();
        dismiss(top);
    }
}

} // namespace engine
