#pragma once

#include "engine/scene/Node.h"

/// What a player can see of the running scene; during a transition, of both its scenes.
namespace autoplay {

/// From back to front. A node is shown when it and its ancestors are visible, its scale and opacity are not 0, and
/// its middle is on screen and not clipped by a scroll view. Being covered does not matter.
/// With a `margin`, the middle may lie that far beyond the edge of the screen.
std::vector<engine::Node*> findShownPictures(double margin = 0);
/// The front-most shown node with that picture; null when there is none.
engine::Node* findShown(const std::string& path);
/// Whether a label on stage contains the words, even one that is only about to appear.
bool isWrittenOnStage(const std::string& words);
/// Whether a touch there would press the button that leaves for the home screen, or only just miss it.
bool isOnHomeButton(engine::Vec2 place);

engine::Vec2 getMiddleInWorld(const engine::Node& node);

} // namespace autoplay
