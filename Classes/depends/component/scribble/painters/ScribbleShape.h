#pragma once

#include "depends/component/scribble/ScribbleShaders.h"
#include "depends/component/scribble/painters/StencilScribble.h"

namespace game {

/// Paints only where a shape picture is not fully transparent.
class ScribbleShape : public StencilScribble {
public:
    using StencilScribble::StencilScribble;

    void setShape(Sprite* sprite)
    {
        if (setStencil(sprite))
            setShapeTexture(sprite);
    }
    void setShapeTexture(const Sprite* sprite) { setPictureUniforms("shape", sprite); }

protected:
    const std::string& getFragmentSource() const override { return ScribbleShapeShader_frag; }
};

} // namespace game
