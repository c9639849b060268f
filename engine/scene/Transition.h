#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that shows the way from the running scene to another. Give it to the director in that scene's place.
/// Both scenes are on stage meanwhile, but no touch or key is delivered. Children are drawn over both.
class Transition : public Scene {
public:
    Transition(double seconds, Scene* destination);

    Scene* getIncoming() const { return incoming; }
    /// Null when the transition is the very first scene.
    Scene* getOutgoing() const { return outgoing; }
    /// From 0 to 1.
    double getProgress() const;

protected:
    void update(double seconds) override { elapsed += seconds; }

private:
    friend class SceneStack;

    Ref<Scene> incoming;
    Ref<Scene> outgoing;
    double duration;
    double elapsed = 0;
};

} // namespace engine
