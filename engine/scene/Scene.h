#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its lower-left corner.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {};

/// A new scene whose only child is a new layer of that class.
template <std::derived_from<Node> Content>
Scene* sceneWith()
{
    auto* scene = create<Scene>();
    scene->addChild(create<Content>());
    return scene;
}

} // namespace engine
