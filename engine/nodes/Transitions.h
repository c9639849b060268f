#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/scene/Transition.h"

#include <optional>

namespace engine {

/// Fades the old scene into a colour, and the colour into the new scene.
class FadeTransition final : public Transition {
public:
    FadeTransition(double seconds, Scene* destination, Color through = colors::black);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color veil;
};

enum class PageTurn {
    Forwards,  ///< the old scene curls away from the new one
    Backwards, ///< the new scene uncurls over the old one
};

class PageTurnTransition final : public Transition {
public:
    PageTurnTransition(double seconds, Scene* destination, PageTurn direction);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Texture* photograph(Renderer& renderer, Scene* scene, const Rect& wanted);

    PageTurn turn;
    std::optional<Canvas> page;
};

} // namespace engine
