#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

namespace engine {

/// A texture that can be drawn into (see `Renderer::drawOnto`). Its rows run from the bottom up.
class Canvas {
public:
    /// Transparent at first. Either extent may be 0.
    Canvas(int columns, int rows);

    Texture* getTexture() const { return texture; }
    bool isEmpty() const { return texture->getSize().width * texture->getSize().height == 0; }

    void clear(Color fill);
    /// Upright, with straight alpha.
    Image read() const;

    /// Makes it the driver's target. Most canvases never clip, so the stencil buffer is added on first need.
    void bind(bool needsStencil);

private:
    Ref<Texture> texture;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    std::optional<GlObject> stencil;
};

} // namespace engine
