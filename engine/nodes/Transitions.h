#pragma once

#include "engine/scene/Transition.h"

namespace engine {

/// Fades the old scene into a colour, and the colour into the new scene.
class FadeTransition final : public Transition {
public:
    FadeTransition(double seconds, Scene* destination, Color through = colors::black);
};

enum class PageTurn {
    Forwards,  ///< the old scene curls away from the new one
    Backwards, ///< the new scene uncurls over the old one
};

class PageTurnTransition final : public Transition {
public:
    PageTurnTransition(double seconds, Scene* destination, PageTurn direction);
};

} // namespace engine
