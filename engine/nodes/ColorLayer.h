#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill);
    ColorLayer(Color fill, Size extent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
