#pragma once

#include "engine/scene/Transition.h"

#include <optional>
#include <vector>

namespace engine {

/// The running scene and those waiting beneath it. Changes take effect between frames, and the first one asked
/// for wins: a further one in that frame, or one from a scene that is being left, is dropped and gives false.
/// A change that the arriving scene asks for during a transition waits until the transition is over.
class SceneStack {
public:
    /// With no scene running, both simply start the scene.
    bool replace(Scene* scene) { return scene && request({Kind::Replace, scene}); }
    bool push(Scene* scene) { return scene && request({Kind::Push, scene}); }
    /// Popping the last scene ends the application.
    bool pop() { return request({Kind::Pop, nullptr}); }
    /// Lets go of the scenes beneath the running one.
    void dropCovered();

    /// During a transition this is the transition.
    Scene* getRunning() const { return scenes.empty() ? nullptr : scenes.back().get(); }
    Transition* getTransition() const { return dynamic_cast<Transition*>(getRunning()); }
    int getDepth() const { return static_cast<int>(scenes.size()); }
    /// Whether a change has been accepted and has not yet been completed.
    bool isChanging() const { return pending || getTransition(); }

    /// The frame loop calls this between frames.
    void applyChanges();
    /// Takes every scene off stage and lets go of it.
    void clear();

private:
    enum class Kind { Replace, Push, Pop };
    struct Change {
        Kind kind;
        Ref<Scene> scene;
    };

    bool request(Change change);
    void apply(const Change& change);
    void finish(Transition& transition);
    void dismiss(Scene* scene);

    std::vector<Ref<Scene>> scenes;
    std::optional<Change> pending;
    bool switching = false;
};

} // namespace engine
